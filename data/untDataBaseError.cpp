/*
 * Turns a caught exception into a failure kind by rethrowing it and catching it by type, then
 * turns that kind into a message text to append to an action's own message.
 */
#include "data/untDataBaseError.h"

#include "platform/rtl/Exceptions.h"
#include "resources/DatabaseMessages.h"

TDbFailure DbFailureOfException(const std::exception_ptr& Raised) {
  if (!Raised) return TDbFailure::Other;
  try {
    std::rethrow_exception(Raised);
  } catch (const EDatabaseError& e) {
    return DbFailureOf(e.ErrorCode());
  } catch (...) {
    return TDbFailure::Other;
  }
}

std::string DbFailureText(TDbFailure Failure) {
  switch (Failure) {
    case TDbFailure::Busy:
      return SDbBusy;
    case TDbFailure::Full:
      return SDbFull;
    case TDbFailure::Corrupt:
      return SDbCorrupt;
    case TDbFailure::IOError:
      return SDbIOError;
    case TDbFailure::ReadOnly:
      return SDbReadOnly;
    case TDbFailure::Other:
    case TDbFailure::Constraint:
      break;
  }
  // Reached for Other and Constraint; the empty text makes WithDbFailureText return the action's
  // message alone, with no trailing line break.
  return {};
}

std::string WithDbFailureText(const std::string& ActionMessage, TDbFailure Failure) {
  const std::string text = DbFailureText(Failure);
  return text.empty() ? ActionMessage : ActionMessage + "\n" + text;
}
