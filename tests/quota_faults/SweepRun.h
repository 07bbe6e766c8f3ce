// One run of a sweep: the action in a fresh world with one step armed to
// fail, and the checks every failed run must pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quota_faults/SweepActions.h"
#include "support/StatementFaults.h"

// The state a successful run of the action leaves, and the statements it ran.
struct TCountedRun {
  std::vector<std::string> Statements;
  std::vector<std::string> After;
  int FileSteps = 0;  // writes, syncs and deletions of the files
};

TCountedRun CountRun(const TSweepAction& action);

// Runs the action with Arm making one step fail, then checks: the database
// is exactly as before, no transaction is open, the user saw the action's
// failure message under the error caption, ending with Reason when it is
// given, the window read the quotas again after the failure, and the
// action run once more succeeds, leaving Counted.After.
void RunFailing(const TSweepAction& action, const TCountedRun& counted, const char* Reason,
                const std::function<void(TActionWorld&, TStatementFaults&)>& Arm);
