// Runs the model's reaction to a user action inside a Qt event handler.
//
// An exception must not cross Qt's event dispatch: like the component
// library's message loop, the backend hands it to the application's
// HandleException, which shows it (or passes it to OnException).
#pragma once

#include <functional>

void RunUserInput(const std::function<void()>& action);
