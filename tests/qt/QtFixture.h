// Offscreen Qt tests: one QApplication for the process, a Qt backend on the
// application object for each test, and helpers that act on the real
// widgets with QTest's mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/vcl/Forms.h"

class QtFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  // Frees the forms the test made, then drops the backend.
  void TearDown() override;

  // A plain form owned by the application, freed after the test unless it
  // is `untracked` (a form that frees itself).
  TForm* NewForm(int width = 400, int height = 300, bool untracked = false);
  // The widget that mirrors a control.
  static QWidget* WidgetOf(const TControl* control);
  template <class T>
  static T* WidgetAs(const TControl* control) {
    return qobject_cast<T*>(WidgetOf(control));
  }
  // Lets the pending events run (deferred builds, posted calls).
  static void Pump();

  TQtBackend* backend_ = nullptr;

 private:
  std::vector<TForm*> forms_;
};

// Runs `action` on the first visible top-level widget of class T once it
// shows (a message box, a modal form's window), from inside whatever event
// loop is running then; fails the test when none shows within ~5 s.
template <class T>
void WhenShown(std::function<void(T*)> action) {
  auto attempts = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  // The pending timer holds the poll; the poll itself only a weak link.
  std::weak_ptr<std::function<void()>> self = poll;
  *poll = [attempts, self, action] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) {
        action(found);
        return;
      }
    if (++*attempts > 500) {
      ADD_FAILURE() << "no window of the expected kind was shown";
      return;
    }
    if (auto next = self.lock()) QTimer::singleShot(10, [next] { (*next)(); });
  };
  QTimer::singleShot(0, [poll] { (*poll)(); });
}
