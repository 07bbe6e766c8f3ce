// Every write, sync and journal deletion that an action's commit makes of
// the database and its journal failing in turn, as a full disk or a failing
// device fails it: the engine's own recovery and the action's rollback
// together leave the database as it was.
#include <sqlite3.h>

#include "quota_faults/SweepRun.h"
#include "resources/DatabaseMessages.h"

namespace {
struct TFileFailure {
  int Code;
  const char* Reason;
};

// One per step, in turn.
const TFileFailure kFailures[] = {
    {SQLITE_FULL, SDbFull},
    {SQLITE_IOERR_WRITE, SDbIOError},
};

class FileSweepTest : public testing::TestWithParam<TSweepAction> {};

TEST_P(FileSweepTest, EveryFileStepFailingKeepsTheDatabaseAsItWas) {
  const TCountedRun counted = CountRun(GetParam());
  ASSERT_GT(counted.FileSteps, 0);
  for (int step = 1; step <= counted.FileSteps; ++step) {
    const TFileFailure& failure = kFailures[(step - 1) % std::size(kFailures)];
    SCOPED_TRACE("file step " + std::to_string(step) + " of " + std::to_string(counted.FileSteps) +
                 " failing with " + std::to_string(failure.Code));
    RunFailing(GetParam(), counted, failure.Reason, [&](TActionWorld& world, TStatementFaults&) {
      world.faults.Reset();
      world.faults.FailAt(step, failure.Code);
    });
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, FileSweepTest, testing::ValuesIn(SweepActions()),
                         [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
