// Opening a query on a worker thread and handing it to the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/untQueryThread.h"
#include "platform/db/ADOQuery.h"
#include "support/TestHost.h"

namespace {

class QueryThreadTest : public ::testing::Test {
 protected:
  QueryThreadTest() : query(New<TADOQuery>(nullptr)) {
    Application = host.HostApplication();
    Screen = host.HostScreen();
    query->SetConnection(host.Database().Def());
    query->SetSQLText("select 1 as one union all select 2");
  }

  // Starts (or makes) a thread over `query` whose events log what they see.
  TQueryThread* MakeThread(bool suspended) {
    auto* thread = New<TQueryThread>(suspended, query.get());
    thread->FOnQueryOpened = [this](TQueryThread*, TADOQuery* dataSet) {
      log.push_back(std::string("opened ") + std::to_string(dataSet->RecordCount()) +
                    (Application->InMainThread() ? " on main" : " on worker"));
    };
    thread->OnTerminate = [this](TObject*) {
      log.push_back(Application->InMainThread() ? "ended on main" : "ended on worker");
    };
    return thread;
  }

  // Runs the calls the worker queues until the thread has ended.
  void PumpUntilEnded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((log.empty() || log.back().rfind("ended", 0) != 0) &&
           std::chrono::steady_clock::now() < deadline)
      Application->CheckSynchronize(10);
  }

  TTestHost host;
  TOwned<TADOQuery> query;
  std::vector<std::string> log;
};

TEST_F(QueryThreadTest, HandsTheOpenQueryToTheMainThreadThenEnds) {
  TQueryThread* thread = MakeThread(true);
  EXPECT_TRUE(thread->Suspended());
  thread->Resume();
  PumpUntilEnded();
  EXPECT_EQ(log, (std::vector<std::string>{"opened 2 on main", "ended on main"}));
  EXPECT_TRUE(query->Active());
}

TEST_F(QueryThreadTest, StartsAtOnceWhenNotSuspended) {
  MakeThread(false);
  PumpUntilEnded();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(QueryThreadTest, TerminatedBeforeItRunsOpensNothing) {
  TQueryThread* thread = MakeThread(true);
  thread->Terminate();
  thread->Resume();
  PumpUntilEnded();
  EXPECT_EQ(log, (std::vector<std::string>{"ended on main"}));
  EXPECT_FALSE(query->Active());
}

TEST_F(QueryThreadTest, AFailedOpenHandsNothingOver) {
  query->SetSQLText("select * from no_such_table");
  MakeThread(true)->Resume();
  PumpUntilEnded();
  EXPECT_EQ(log, (std::vector<std::string>{"ended on main"}));
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
}

TEST_F(QueryThreadTest, HandlersClearedOnTheMainThreadAreNotCalled) {
  TQueryThread* thread = MakeThread(true);
  thread->Resume();
  thread->Terminate();
  thread->FOnQueryOpened = nullptr;
  thread->OnTerminate = nullptr;
  // Nothing is left to tell the end: let the worker's calls run for a while.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) Application->CheckSynchronize(10);
  EXPECT_TRUE(log.empty());
}

}  // namespace
