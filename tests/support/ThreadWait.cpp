#include "support/ThreadWait.h"

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "platform/vcl/Application.h"

namespace {
constexpr int kPumpRounds = 4000;
constexpr int kRoundWaitMs = 5;

constexpr int kSettleRounds = 200;

// The process's first thread start may bring helper threads of a runtime
// that stay (ThreadSanitizer's): let that happen before counting threads.
// A joined thread can stay listed for a moment after the join returns, and
// counted then it would let a later worker pass for ended: wait for it to
// go, as long as the runtime keeps no helper of its own.
int SettledThreadCount() {
  static const bool settled = [] {
    const int before = ThreadCount();
    std::thread([] {}).join();
    for (int round = 0; round < kSettleRounds && ThreadCount() > before; ++round)
      std::this_thread::sleep_for(std::chrono::milliseconds(kRoundWaitMs));
    return true;
  }();
  (void)settled;
  return ThreadCount();
}
}  // namespace

bool PumpUntil(const std::function<bool()>& done) {
  for (int round = 0; round < kPumpRounds; ++round) {
    if (done()) return true;
    Application->ProcessMessages();
    Application->CheckSynchronize(kRoundWaitMs);
  }
  return done();
}

int ThreadCount() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

TThreadBaseline::TThreadBaseline() : count_(SettledThreadCount()) {}

bool TThreadBaseline::AllEnded() const {
  return PumpUntil([this] { return ThreadCount() <= count_; });
}
