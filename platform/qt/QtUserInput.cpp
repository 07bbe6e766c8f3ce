#include "platform/qt/QtUserInput.h"

#include "platform/vcl/Application.h"

void RunUserInput(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    try {
      Application->HandleException(nullptr);
    } catch (...) {
      // A failing exception handler must not take the event loop down.
    }
  }
}
