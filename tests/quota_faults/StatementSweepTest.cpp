// Every statement of every action's transaction, from its beginning to its
// commit, failing in turn as the engine would fail it.
#include <sqlite3.h>

#include "quota_faults/SweepRun.h"
#include "resources/DatabaseMessages.h"

namespace {
struct TEngineFailure {
  int Code;
  const char* Reason;  // what the user is told; nothing more for a refused row
};

// One per statement, in turn.
const TEngineFailure kFailures[] = {
    {SQLITE_BUSY, SDbBusy},
    {SQLITE_FULL, SDbFull},
    {SQLITE_IOERR, SDbIOError},
    {SQLITE_CONSTRAINT, nullptr},
};

class StatementSweepTest : public testing::TestWithParam<TSweepAction> {};

TEST_P(StatementSweepTest, EveryStatementFailingKeepsTheDatabaseAsItWas) {
  const TCountedRun counted = CountRun(GetParam());
  const auto& statements = counted.Statements;
  const auto begin = std::find_if(statements.begin(), statements.end(), [](const std::string& sql) {
    return sql.rfind("BEGIN", 0) == 0;
  });
  const auto commit = std::find(begin, statements.end(), "COMMIT");
  ASSERT_NE(commit, statements.end()) << "no transaction ran";
  for (auto failing = begin; failing <= commit; ++failing) {
    const int n = static_cast<int>(failing - statements.begin()) + 1;
    const TEngineFailure& failure = kFailures[(failing - begin) % std::size(kFailures)];
    SCOPED_TRACE("statement " + std::to_string(n) + " failing with " +
                 std::to_string(failure.Code) + ": " + *failing);
    RunFailing(GetParam(), counted, failure.Reason,
               [&](TActionWorld&, TStatementFaults& faults) { faults.FailAt(n, failure.Code); });
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, StatementSweepTest, testing::ValuesIn(SweepActions()),
                         [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
