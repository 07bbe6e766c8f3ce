// Opening a query on a worker thread and handing it to the main thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/untQueryThread.h"
#include "platform/db/ADOQuery.h"
#include "support/StatementGate.h"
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
  void TearDown() override {
    gate.Open();
    EXPECT_TRUE(baseline.AllEnded());
  }

  // Runs the calls the worker queues until its end is logged; False when
  // it is not after the bound.
  bool PumpUntilEnded() {
    return PumpUntil([this] { return !log.empty() && log.back().starts_with("ended"); });
  }

  TTestHost host;
  TOwned<TADOQuery> query;
  std::vector<std::string> log;
  const TThreadBaseline baseline;
  // Holds a worker inside a statement that calls gate(key).
  TStatementGate gate{*host.Database().Def()};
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

// Cleared while the worker is inside its open, neither handler runs,
// although the worker opens the query, is not terminated and ends.
TEST_F(QueryThreadTest, HandlersClearedOnTheMainThreadAreNotCalled) {
  query->SetSQLText("select 1 as one where gate('held') = 1 union all select 2");
  gate.Close();
  TQueryThread* thread = MakeThread(true);
  thread->Resume();
  ASSERT_TRUE(gate.WaitForHeldWorker());
  thread->FOnQueryOpened = nullptr;
  thread->OnTerminate = nullptr;
  gate.Open();
  ASSERT_TRUE(baseline.AllEnded());

  EXPECT_TRUE(log.empty());
  // The hand-over came: the open query was there for the cleared handler.
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RecordCount(), 2);
}

}  // namespace
