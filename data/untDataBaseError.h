// What the windows tell the user about a failure of the database: the kind
// of the failure an action met, and its text in the user's language.
#pragma once

#include <exception>
#include <string>

#include "platform/db/DatabaseFailure.h"

// The kind of the engine failure Raised stands for; Other for an exception
// that is no engine failure, and for none.
TDbFailure DbFailureOfException(const std::exception_ptr& Raised);
// The user's text for a failure of that kind; empty for Other and
// Constraint, which the action's own message covers.
std::string DbFailureText(TDbFailure Failure);
// The action's message, followed on a line of its own by the text of the
// failure when that has one.
std::string WithDbFailureText(const std::string& ActionMessage, TDbFailure Failure);
