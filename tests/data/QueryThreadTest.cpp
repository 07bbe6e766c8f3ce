// Opening a query on a worker thread and handing it to the main thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/untQueryThread.h"
#include "platform/db/ADOQuery.h"
#include "support/TestHost.h"
#include "support/ThreadWait.h"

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

  // Every worker a test started has to have ended.
  void TearDown() override { EXPECT_TRUE(baseline.AllEnded()); }

  // Runs the calls the worker queues until its end is logged; False when
  // it is not after the bound.
  bool PumpUntilEnded() {
    return PumpUntil([this] { return !log.empty() && log.back().starts_with("ended"); });
  }

  TTestHost host;
  TOwned<TADOQuery> query;
  std::vector<std::string> log;
  const TThreadBaseline baseline;
};

TEST_F(QueryThreadTest, HandsTheOpenQueryToTheMainThreadThenEnds) {
  TQueryThread* thread = MakeThread(true);
  EXPECT_TRUE(thread->Suspended());
  thread->Resume();
  ASSERT_TRUE(PumpUntilEnded());
  EXPECT_EQ(log, (std::vector<std::string>{"opened 2 on main", "ended on main"}));
  EXPECT_TRUE(query->Active());
}

TEST_F(QueryThreadTest, StartsAtOnceWhenNotSuspended) {
  MakeThread(false);
  ASSERT_TRUE(PumpUntilEnded());
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(QueryThreadTest, TerminatedBeforeItRunsOpensNothing) {
  TQueryThread* thread = MakeThread(true);
  thread->Terminate();
  thread->Resume();
  ASSERT_TRUE(PumpUntilEnded());
  EXPECT_EQ(log, (std::vector<std::string>{"ended on main"}));
  EXPECT_FALSE(query->Active());
}

TEST_F(QueryThreadTest, AFailedOpenHandsNothingOver) {
  query->SetSQLText("select * from no_such_table");
  MakeThread(true)->Resume();
  ASSERT_TRUE(PumpUntilEnded());
  EXPECT_EQ(log, (std::vector<std::string>{"ended on main"}));
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
}

TEST_F(QueryThreadTest, HandlersClearedOnTheMainThreadAreNotCalled) {
  TQueryThread* thread = MakeThread(true);
  thread->Resume();
  thread->Terminate();
  thread->FOnQueryOpened = nullptr;
  thread->OnTerminate = nullptr;
  // Nothing is left to tell the end: wait until the worker has ended, its
  // calls to the main thread run.
  ASSERT_TRUE(baseline.AllEnded());
  EXPECT_TRUE(log.empty());
}

}  // namespace
