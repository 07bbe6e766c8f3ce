/*
 * Checks the re-entrant lock, the atomic counters and the calendar clock. Whether the lock is free
 * is asked from a second thread, because the holder is let in again and its own TryEnter would
 * prove nothing. SetTodayForTesting changes what Today returns until ResetToday is called, so a
 * test that fixes the date has to undo it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SyncObjs.h"

namespace {

TEST(CriticalSection, HolderMayEnterAgainOthersMayNot) {
  TCriticalSection section;
  section.Enter();
  // The section is now held twice; the scoped lock makes it three and back to two. The first Leave
  // leaves one hold, which still shuts others out, and the second frees it.
  EXPECT_TRUE(section.TryEnter());
  { TCriticalSectionLock again(section); }
  section.Leave();
  bool otherGotIn = true;
  // Joining at once makes the thread's write to otherGotIn visible before it is read.
  std::thread([&] { otherGotIn = section.TryEnter(); }).join();
  EXPECT_FALSE(otherGotIn) << "still held once";
  section.Leave();
  std::thread([&] {
    otherGotIn = section.TryEnter();
    // A thread that got in must leave before it ends, or the section would stay held by a thread
    // that is gone.
    if (otherGotIn) section.Leave();
  }).join();
  EXPECT_TRUE(otherGotIn);
}

TEST(CriticalSection, LockIsReleasedWhenAnExceptionLeavesTheScope) {
  TCriticalSection section;
  try {
    TCriticalSectionLock lock(section);
    // Unwinding destroys the lock before the handler runs, which is what frees the section.
    throw EListError("List index out of bounds (3)");
  } catch (const EListError&) {
  }
  bool otherGotIn = false;
  std::thread([&] {
    otherGotIn = section.TryEnter();
    if (otherGotIn) section.Leave();
  }).join();
  EXPECT_TRUE(otherGotIn);
}

TEST(Interlocked, CountsExactlyUnderConcurrentUse) {
  int32_t count = 0;
  std::atomic<int> reachedZero = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) {
        InterlockedIncrement(count);
        // Each thread increments before it decrements, so the count cannot drop below zero, and
        // the very last decrement must return 0. That is why reachedZero ends above zero however
        // the threads interleave.
        if (InterlockedDecrement(count) == 0) ++reachedZero;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(count, 0);
  EXPECT_GT(reachedZero.load(), 0);
  EXPECT_EQ(InterlockedIncrement(count), 1);
  EXPECT_EQ(InterlockedDecrement(count), 0);
  EXPECT_EQ(InterlockedDecrement(count), -1);
}

TEST(Clock, TodayCanBeFixedForTestsAndFormatsWithHyphens) {
  SetTodayForTesting(2026, 3, 5);
  EXPECT_EQ(Today(), (TCalendarDate{2026, 3, 5}));
  EXPECT_EQ(FormatDateIso(Today()), "2026-03-05");
  ResetToday();
  const TCalendarDate real = Today();
  EXPECT_GE(real.Year, 2024);
  EXPECT_EQ(FormatDateIso(real).size(), 10u);
}

TEST(Clock, DatesThatDoNotExistRaise) {
  EXPECT_EQ(FormatDateIso(2024, 2, 29), "2024-02-29");
  EXPECT_EQ(FormatDateIso(5, 12, 31), "0005-12-31");
  // 1900 is divisible by 100 but not by 400, so it has no 29 February. Years run from 1 to 9999,
  // which fits the four digits of the output; 0 and 10000 are the nearest refused.
  const TCalendarDate invalid[] = {{2026, 2, 29}, {1900, 2, 29}, {2026, 13, 1}, {2026, 4, 31},
                                   {2026, 0, 1},  {0, 1, 1},     {10000, 1, 1}, {2026, 1, 0}};
  for (const auto& date : invalid) {
    EXPECT_THROW(FormatDateIso(date), EConvertError)
        << date.Year << "-" << date.Month << "-" << date.Day;
    EXPECT_THROW(SetTodayForTesting(date.Year, date.Month, date.Day), EConvertError);
  }
  EXPECT_NE(Today(), (TCalendarDate{2026, 2, 29})) << "a refused date is not kept";
}

}  // namespace
