// One group of writes of a window's action on "Def", all or nothing: the
// hourglass is shown before the transaction begins (beginning waits for a
// busy database), the writes run, and the transaction is committed only when
// they all succeed. Any failure on the way, the beginning and the commit
// included, rolls back and is reported with its kind, never raised.
#pragma once

#include <functional>
#include <string>

#include "platform/db/DatabaseFailure.h"
#include "platform/rtl/Exceptions.h"

// Raised by the writes of a group to refuse them for a reason of their own
// (the stored data changed since it was shown...), which the user is told
// in place of the action's failure message.
QS_DECLARE_EXCEPTION(EWritesRefused, Exception);

enum class TDefTransOutcome {
  Committed,
  // "Def" was in a transaction already; nothing was run.
  NotStarted,
  Failed,
  // The writes raised EWritesRefused; rolled back.
  Refused,
};

struct TDefTransResult {
  TDefTransOutcome Outcome = TDefTransOutcome::NotStarted;
  // For Failed: what the database said, Other when the failure was not the
  // engine's (a writer's own refusal, a cell that is no number...).
  TDbFailure Failure = TDbFailure::Other;
  // For Refused: the reason the writes gave.
  std::string Refusal{};
};

// Writes gives False for a failure it has found itself; an exception from it
// fails the group too.
TDefTransResult RunDefTransaction(const std::function<bool()>& Writes);
