/*
 * Connects the application object to Qt's event loop, windows and cursor. Menu merges and wake-ups
 * are posted to the event loop through wakeTarget_, each with a pending flag that folds repeated
 * requests into one call. Modal forms run nested loops kept on a stack, which ModalResultChanged
 * searches to end the right one.
 */
#include "platform/qt/QtBackend.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <iostream>

#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtMdiFramePeer.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPeerFactory.h"
#include "platform/qt/QtSaveDialog.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/MessageBoxes.h"

TQtBackend::TQtBackend() : wakeTarget_(std::make_unique<QObject>()) {}

TQtBackend::~TQtBackend() {
  // The override cursor belongs to the application and would outlive this object.
  if (waitCursor_) QApplication::restoreOverrideCursor();
}

std::unique_ptr<TControlPeer> TQtBackend::CreatePeer(TComponent& component) {
  return CreateQtPeer(component, *this);
}

void TQtBackend::RunModalLoop(TCustomForm& form) {
  QEventLoop loop;
  // Quitting the application must also end this nested loop, or the form would keep it running.
  const QMetaObject::Connection quit =
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
  modalLoops_.push_back({&form, &loop});
  // The state is tested before each exec, so a result set beforehand starts no loop, and a loop
  // that ends without a result starts again.
  while (form.ModalResult() == mrNone && !Application->Terminated() &&
         !QCoreApplication::closingDown())
    loop.exec();
  modalLoops_.pop_back();
  QObject::disconnect(quit);
}

void TQtBackend::ModalResultChanged(const TCustomForm& form) {
  // An outer form may get its result while an inner one is still open; its loop then returns once
  // the inner loop has unwound.
  for (const TModalLoop& modal : modalLoops_)
    if (modal.form == &form && form.ModalResult() != mrNone) modal.loop->quit();
}

void TQtBackend::MenusChanged() {
  // Merged once the change is complete: a menu's peer tells of its build
  // before the menu holds it, a form's before its sub-window goes.
  if (mergePending_) return;
  mergePending_ = true;
  QTimer::singleShot(0, wakeTarget_.get(), [this] {
    // Cleared before merging, so a menu change made during the merge posts another one.
    mergePending_ = false;
    if (frame_) frame_->MergeMenus();
  });
}

namespace {
// A closed pop-up menu can stay the active window until it is deleted; a
// dialog it owned would go with it while still open.
bool CanOwnDialogs(const QWidget* window) {
  return window && window->isVisible() && window->windowType() != Qt::Popup;
}
}  // namespace

QWidget* TQtBackend::DialogParent() const {
  // An open modal dialog comes first, since it blocks input to the windows behind it.
  if (QWidget* active = QApplication::activeModalWidget()) return active;
  if (QWidget* active = QApplication::activeWindow(); CanOwnDialogs(active)) return active;
  return frame_ ? frame_->Widget() : nullptr;
}

int TQtBackend::MessageBox(const std::string& text, const std::string& caption, int flags) {
  if (!unattended_) return ShowQtMessageBox(text, caption, flags, DialogParent());
  std::cerr << caption << ": " << text << "\n";
  return DefaultMessageBoxAnswer(flags);
}

bool TQtBackend::ExecuteSaveDialog(TSaveDialog& dialog) {
  return ExecuteQtSaveDialog(dialog, DialogParent());
}

void TQtBackend::SetCursor(TCursor cursor) {
  const bool wait = cursor == crHourGlass;
  // Qt stacks override cursors, so each push needs exactly one pop. Two hourglass requests in a
  // row push once, and the next other cursor restores once.
  if (wait == waitCursor_) return;
  waitCursor_ = wait;
  if (wait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TQtBackend::ProcessMessages() {
  // Inside a wake-up the events are being processed already.
  if (!inWakeUp_) QCoreApplication::processEvents();
}

void TQtBackend::WakeUp() {
  // The exchange lets only the first of several callers post, even when they run on different
  // threads.
  if (wakePending_.exchange(true)) return;
  QMetaObject::invokeMethod(
      wakeTarget_.get(), [this] { RunWakeUp(); }, Qt::QueuedConnection);
}

void TQtBackend::RunWakeUp() {
  // Cleared before the messages are processed: a wake-up arriving meanwhile posts a new call
  // instead of being lost.
  wakePending_ = false;
  inWakeUp_ = true;
  RunUserInput([] { Application->ProcessMessages(); });
  inWakeUp_ = false;
}

int TQtBackend::ScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, the size is taken as 1024 by 768.
  return screen ? screen->size().width() : 1024;
}

int TQtBackend::ScreenHeight() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size().height() : 768;
}
