// The actions the fault sweeps run, one table for both sweeps: each is
// readied on a fresh window over the small fixture of TActionWorld and run
// as the user runs it; together they reach every kind of write the window
// makes (new, updated, grown and deleted divisions, the quota's divided
// amount).
#pragma once

#include <vector>

#include "quota_faults/ActionFixture.h"

struct TSweepAction {
  const char* Name;
  // Ticks, selects and runs the action.
  void (*Run)(TActionWorld& world);
  // The message the action shows when it fails, before any reason.
  const char* Failure;
  // The message it shows when it succeeds; none for the dialog's save.
  const char* Success;
};

const std::vector<TSweepAction>& SweepActions();
