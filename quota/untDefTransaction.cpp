#include "quota/untDefTransaction.h"

#include "data/untDataBaseDef.h"
#include "data/untDataBaseError.h"
#include "data/untDefTransGuard.h"
#include "platform/vcl/Screen.h"

namespace {
// The failure of a group: the engine failure an exception stands for, or
// else the one the Boolean helpers last met.
TDbFailure FailureOfGroup(const std::exception_ptr& raised) {
  const TDbFailure failure = DbFailureOfException(raised);
  if (failure != TDbFailure::Other) return failure;
  return LastDefFailure().value_or(TDbFailure::Other);
}
}  // namespace

TDefTransResult RunDefTransaction(const std::function<bool()>& Writes) {
  const THourGlassCursor hourGlass;
  ClearLastDefFailure();
  std::exception_ptr raised;
  try {
    if (!BeginDefTrans()) return {.Outcome = TDefTransOutcome::NotStarted};
    // Rolls back whenever this block is left without its commit.
    const TDefTransGuard transaction;
    if (Writes()) {
      CommitDefTrans();
      return {.Outcome = TDefTransOutcome::Committed};
    }
  } catch (const EWritesRefused& refused) {
    return {.Outcome = TDefTransOutcome::Refused, .Refusal = refused.Message()};
  } catch (...) {
    raised = std::current_exception();
  }
  return {.Outcome = TDefTransOutcome::Failed, .Failure = FailureOfGroup(raised)};
}
