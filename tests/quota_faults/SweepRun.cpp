/*
 * Runs one action in a fresh world, first undisturbed to record what it runs and leaves, then with
 * one step armed to fail. CountRun's record feeds RunFailing, which compares its closing repeat of
 * the action with the recorded After. Both store the quotas and open the window before taking the
 * snapshot, so a later difference comes from the action alone.
 */
#include "quota_faults/SweepRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size check comes first because the subtraction would wrap around for a text shorter than
  // the ending, and compare would then throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void ExpectLastMessage(TActionWorld& world, const std::string& text) {
  const std::vector<TShownMessageBox> shown = world.TakeMessages();
  ASSERT_FALSE(shown.empty()) << "no message, expected " << text;
  EXPECT_EQ(shown.back().Text, text);
}

bool ReadsQuotas(const std::string& sql) {
  return sql.find("vwBalaPidBudgetName") != std::string::npos;
}
}  // namespace

TCountedRun CountRun(const TSweepAction& action) {
  TCountedRun run;
  TActionWorld world;
  world.StoreQuotas();
  world.OpenWindow();
  const std::vector<std::string> before = world.Snapshot();
  {
    TStatementFaults statements(world.Def());
    world.faults.Reset();
    action.Run(world);
    run.FileSteps = world.faults.Steps();
    run.Statements = statements.TakeSeen();
  }
  run.After = world.Snapshot();
  // An action that changes nothing would let RunFailing's unchanged-database check pass without
  // proving anything.
  EXPECT_NE(run.After, before) << "the action wrote nothing";
  if (action.Success) ExpectLastMessage(world, action.Success);
  return run;
}

void RunFailing(const TSweepAction& action, const TCountedRun& counted, const char* Reason,
                const std::function<void(TActionWorld&, TStatementFaults&)>& Arm) {
  TActionWorld world;
  world.StoreQuotas();
  world.OpenWindow();
  const std::vector<std::string> before = world.Snapshot();
  // Drops whatever opening the window left, so the messages read later belong to the failing run.
  world.TakeMessages();
  std::vector<std::string> ran;
  {
    TStatementFaults statements(world.Def());
    Arm(world, statements);
    action.Run(world);
    world.faults.Reset();
    ran = statements.TakeSeen();
  }

  EXPECT_EQ(world.Snapshot(), before);
  EXPECT_FALSE(world.host.Database().Def()->InTransaction());
  const std::vector<TShownMessageBox> shown = world.TakeMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Caption, "Ostervale 7.1-错误提示");
  EXPECT_TRUE(StartsWith(shown.back().Text, action.Failure)) << shown.back().Text;
  if (Reason) {
    EXPECT_TRUE(EndsWith(shown.back().Text, Reason)) << shown.back().Text;
  }
  // The refresh reads the quotas after the transaction ended.
  const auto end = std::find_if(ran.rbegin(), ran.rend(), [](const std::string& sql) {
    return sql == "ROLLBACK" || sql == "COMMIT";
  });
  // Walks back from the last statement to the latest ROLLBACK or COMMIT, so a quota read inside
  // the transaction does not count. With neither in the log, end is rend() and the whole log is
  // searched.
  EXPECT_TRUE(std::any_of(ran.rbegin(), end, ReadsQuotas)) << "the window was not refreshed";

  action.Run(world);
  EXPECT_EQ(world.Snapshot(), counted.After) << "the action run again did not succeed";
  if (action.Success) ExpectLastMessage(world, action.Success);
}
