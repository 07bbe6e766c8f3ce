#include "ThreadFixture.h"

#include <filesystem>
#include <iterator>
#include <thread>

namespace {
constexpr int kPumpRounds = 4000;
constexpr int kRoundWaitMs = 5;

// The process's first thread start may bring helper threads of a runtime
// that stay (ThreadSanitizer's): let that happen before counting threads.
int SettledThreadCount() {
  static const bool settled = [] {
    std::thread([] {}).join();
    return true;
  }();
  (void)settled;
  return ThreadFixture::ThreadCount();
}

TADOConnection* NewConnection(const std::string& connectionString) {
  auto* connection = New<TADOConnection>(nullptr);
  connection->SetConnectionString(connectionString);
  connection->Open();
  return connection;
}
}  // namespace

ThreadFixture::ThreadFixture()
    : connection(NewConnection(host.Database().ConnectionString())),
      gate(*connection),
      baselineThreads_(SettledThreadCount()) {
  // leafflag '0' marks a unit without units below it; 001003 has none
  // although it is no leaf.
  host.Database().Exec(
      "insert into pubdept (eid, peid, ename, leafflag) values"
      " ('001', '', '总局', '1'), ('001001', '001', '办公室', '0'),"
      " ('001002', '001', '财务处', '1'), ('001002001', '001002', '预算科', '0'),"
      " ('001002002', '001002', '核算科', '1'), ('001002002001', '001002002', '一组', '0'),"
      " ('001003', '001', '审计处', '1'), ('002', '', '分局', '1'),"
      " ('002001', '002', '分局一处', '0'), ('003', '', '直属', '0')");
}

void ThreadFixture::TearDown() { EXPECT_TRUE(AllThreadsEnded()); }

bool ThreadFixture::PumpUntil(const std::function<bool()>& done) {
  for (int round = 0; round < kPumpRounds; ++round) {
    if (done()) return true;
    Application->ProcessMessages();
    Application->CheckSynchronize(kRoundWaitMs);
  }
  return done();
}

int ThreadFixture::ThreadCount() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

bool ThreadFixture::AllThreadsEnded() {
  gate.Open();
  return PumpUntil([this] { return ThreadCount() <= baselineThreads_; });
}
