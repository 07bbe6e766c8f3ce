// TQueryThread on its own: where the open and the hand-over run, and how a
// thread ends when it is terminated, its statement fails or its handler
// raises.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ThreadFixture.h"
#include "data/untQueryThread.h"
#include "platform/db/ADOQuery.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The where clause runs through gate(), which lets a test hold the worker inside the open and
// learn which thread ran the statement. The fixture inserts ten units, hence the "opened 10" in
// the expected logs.
constexpr char kUnits[] = "select eid from pubdept where gate(eid) = 1 order by eid";

// Each test makes one thread over the shared query, pumps until "ended" is logged and then
// compares the log. The base class has made the connection by the time the constructor uses it,
// and its TearDown waits for the workers while the query still exists.
class QueryThreadTest : public ThreadFixture {
 protected:
  QueryThreadTest() : query(New<TADOQuery>(nullptr)) {
    query->SetConnection(connection.get());
    query->SetSQLText(kUnits);
  }

  // A thread over `query` whose events log what they saw and where.
  TQueryThread* MakeThread(bool suspended) {
    // With `suspended` false the worker may already be running when the events are set below. Both
    // are expected on the main thread, which gets to them while pumping, so they are in place
    // before a test starts to pump. Nothing here owns or frees the thread.
    auto* thread = New<TQueryThread>(suspended, query.get());
    thread->FOnQueryOpened = [this](TQueryThread* sender, TADOQuery* dataSet) {
      log.push_back("opened " + std::to_string(dataSet->RecordCount()));
      EXPECT_EQ(dataSet, query.get());
      EXPECT_FALSE(sender->IsTerminated());
      threads.push_back(std::this_thread::get_id());
    };
    thread->OnTerminate = [this](TObject*) {
      log.push_back("ended");
      threads.push_back(std::this_thread::get_id());
    };
    return thread;
  }
  // "ended" has to be the last entry, so a call logged after OnTerminate would keep the wait going
  // and fail the test. The check for an empty log guards back().
  bool Ended() const { return !log.empty() && log.back() == "ended"; }

  TOwned<TADOQuery> query;
  std::vector<std::string> log;
  // The thread each logged call ran on.
  std::vector<std::thread::id> threads;
};

TEST_F(QueryThreadTest, OpensOnAWorkerAndHandsTheQueryOverOnTheMainThread) {
  // Counted before the thread is made, so the comparison below shows that a suspended one adds no
  // thread to the process.
  const int threadsBefore = ThreadCount();
  TQueryThread* thread = MakeThread(true);
  EXPECT_TRUE(thread->Suspended());
  EXPECT_EQ(ThreadCount(), threadsBefore) << "a suspended thread runs nothing";
  thread->Resume();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  EXPECT_EQ(log, (std::vector<std::string>{"opened 10", "ended"}));
  EXPECT_EQ(threads, (std::vector<std::thread::id>{mainThread, mainThread}));
  // The gate notes the thread of each caller. One entry that isn't the main thread means the
  // statement ran on a single worker, although the two logged events ran on the main thread.
  const std::set<std::thread::id> statementThreads = gate.Callers();
  ASSERT_EQ(statementThreads.size(), 1u);
  EXPECT_NE(*statementThreads.begin(), mainThread);
  EXPECT_TRUE(query->Active()) << "the thread never closes the query";
}

TEST_F(QueryThreadTest, NotSuspendedItStartsAtOnce) {
  MakeThread(false);
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"opened 10", "ended"}));
}

// One way for a thread to end: the statement, what is done before Resume, and the exact log and
// query state expected afterwards. `name` becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct EndCase {
  const char* name;
  std::string sql;
  bool terminateBeforeResume;
  bool withHandler;
  std::vector<std::string> log;
  bool queryOpen;
};

class QueryThreadEndTest : public QueryThreadTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(QueryThreadEndTest, EndsWithOnTerminateOnTheMainThread) {
  const EndCase& c = GetParam();
  query->SetSQLText(c.sql);
  TQueryThread* thread = MakeThread(true);
  // Both the handler and the termination are settled before Resume, so the worker can't see either
  // change halfway.
  if (!c.withHandler) thread->FOnQueryOpened = nullptr;
  if (c.terminateBeforeResume) thread->Terminate();
  thread->Resume();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  EXPECT_EQ(log, c.log);
  // The last entry belongs to OnTerminate, since Ended() has just found "ended" at the end of the
  // log.
  EXPECT_EQ(threads.back(), mainThread);
  EXPECT_EQ(query->Active(), c.queryOpen);
  EXPECT_TRUE(host.Backend().MessageBoxes().empty()) << "a thread reports nothing";
}

// In the first three cases the query ends up closed: it was not opened, its statement failed, or a
// delete gave no rows to open. With "NoHandler" the open succeeds and there is just nobody to
// tell, so the query stays open though the log holds only "ended".
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryThreadEndTest,
    ::testing::Values(
        EndCase{"TerminatedBeforeResume", kUnits, true, true, {"ended"}, false},
        EndCase{"FailingStatement", "select * from no_such_table", false, true, {"ended"}, false},
        EndCase{"StatementWithoutResult", "delete from pubdept", false, true, {"ended"}, false},
        EndCase{"NoHandler", kUnits, false, false, {"ended"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryThreadTest, WithoutAQueryItEndsWithoutAHandOver) {
  // MakeThread passes query.get(), which is null from here on.
  query.reset();
  MakeThread(false);
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
}

TEST_F(QueryThreadTest, TerminatedWhileOpeningTheOpenCompletesAndNothingIsHandedOver) {
  // The order matters: the gate is shut before the start, the wait proves that the worker is
  // inside its statement, and Terminate comes before the gate opens. Terminating earlier would
  // test a thread that had not begun its open.
  gate.Close();
  TQueryThread* thread = MakeThread(true);
  thread->Resume();
  ASSERT_TRUE(gate.WaitForHeldWorker());
  thread->Terminate();
  gate.Open();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
  // Terminate doesn't cut the statement short: all ten rows are there, and what is left out is the
  // hand-over.
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RecordCount(), 10);
}

TEST_F(QueryThreadTest, AHandlerThatRaisesEndsTheThreadSilently) {
  TQueryThread* thread = MakeThread(true);
  // Replaces the handler from MakeThread, so "handler" stands in the log where "opened 10" would.
  thread->FOnQueryOpened = [this](TQueryThread*, TADOQuery*) {
    log.push_back("handler");
    throw Exception("handler failed");
  };
  thread->Resume();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  EXPECT_EQ(log, (std::vector<std::string>{"handler", "ended"}));
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
}

TEST_F(QueryThreadTest, AConnectionClosedBeforeTheOpenIsNotReopenedByTheWorker) {
  TQueryThread* thread = MakeThread(true);
  // The thread is still suspended, so the close is certain to come before its open.
  connection->Close();
  thread->Resume();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
  EXPECT_FALSE(connection->Connected());
  EXPECT_FALSE(query->Active());
}

// Whatever the worker has reached, the close waits for an open in progress
// or the worker finds the connection closed; it never opens it again.
TEST_F(QueryThreadTest, AConnectionClosedRightAfterTheStartStaysClosed) {
  MakeThread(false);
  connection->Close();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));
  EXPECT_FALSE(connection->Connected());
  // Two entries mean that the open won the race and was handed over before "ended". With one entry
  // the worker came too late or its hand-over was dropped, which is just as valid.
  if (log.size() == 2) {
    EXPECT_EQ(log.front(), "opened 10");
  }
}

TEST_F(QueryThreadTest, AConnectionFreedBeforeTheOpenIsNotUsed) {
  TQueryThread* thread = MakeThread(true);
  connection.reset();
  thread->Resume();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
  // The query has let go of the freed connection, so it holds no dangling pointer.
  EXPECT_EQ(query->Connection(), nullptr);
}

TEST_F(QueryThreadTest, AConnectionFreedWhileTheWorkerOpensGoesOnlyAfterTheOpen) {
  gate.Close();
  MakeThread(false);
  ASSERT_TRUE(gate.WaitForHeldWorker());
  // Freeing the connection waits for the held open, and the main thread doing the freeing is also
  // the one that would open the gate. The sentinel opens it as the destruction begins; without it
  // the two would wait for each other.
  TOwned<TFreeSentinel> sentinel(New<TFreeSentinel>(connection.get(), [this] { gate.Open(); }));
  connection.reset();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));

  // The hand-over still comes after the connection has gone, with the ten rows already fetched.
  EXPECT_EQ(log, (std::vector<std::string>{"opened 10", "ended"}));
  EXPECT_EQ(query->Connection(), nullptr);
}

// Whatever the worker has reached, its use of the connection is over before
// the connection goes (ThreadSanitizer checks the order).
TEST_F(QueryThreadTest, AConnectionFreedRightAfterTheStartEndsTheThreadEitherWay) {
  MakeThread(false);
  connection.reset();
  ASSERT_TRUE(PumpUntil([this] { return Ended(); }));
  EXPECT_EQ(query->Connection(), nullptr);
}

}  // namespace
