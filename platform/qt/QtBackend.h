// The Qt Widgets backend: peers for the controls and menus, the modal loop,
// message boxes, the save dialog, the cursor and message processing.
//
// Make it once the QApplication exists and give it to the application
// object (TApplication::SetBackend) before any window is shown. The frame
// window that MDI children live in is the peer of the form with FormStyle
// fsMDIForm (the host's main form).
#pragma once

#include <QPointer>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/vcl/Backend.h"

class QEventLoop;
class QObject;
class QWidget;
class TQtMdiFramePeer;

class TQtBackend : public TBackend {
 public:
  TQtBackend();
  ~TQtBackend() override;

  std::unique_ptr<TControlPeer> CreatePeer(TComponent& component) override;
  // Runs a nested event loop until the form's ModalResult is set or the
  // application terminates or quits.
  void RunModalLoop(TCustomForm& form) override;
  int MessageBox(const std::string& text, const std::string& caption, int flags) override;
  bool ExecuteSaveDialog(TSaveDialog& dialog) override;
  // The hourglass shows as Qt's wait cursor over every window.
  void SetCursor(TCursor cursor) override;
  void ProcessMessages() override;
  // Posts a call of Application->ProcessMessages() to the UI thread;
  // several wake-ups before it runs make one call.
  void WakeUp() override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;

  // Unattended (a run without a user, such as taking a screenshot): each
  // message box is written to stderr and answered with its default button.
  void SetUnattended(bool unattended) { unattended_ = unattended; }

  TQtMdiFramePeer* MdiFrame() const { return frame_; }
  void SetMdiFrame(TQtMdiFramePeer* frame) { frame_ = frame; }
  // A form's ModalResult was set: its modal loop ends.
  void ModalResultChanged(const TCustomForm& form);
  // A menu was built again or went: the frame merges its menu bar again
  // once the current event has been handled.
  void MenusChanged();

 private:
  struct TModalLoop {
    const TCustomForm* form;
    QEventLoop* loop;
  };
  // The window dialogs open over: the active window, else the frame.
  QWidget* DialogParent() const;
  void RunWakeUp();

  std::vector<TModalLoop> modalLoops_;
  TQtMdiFramePeer* frame_ = nullptr;
  bool waitCursor_ = false;
  bool unattended_ = false;
  bool inWakeUp_ = false;
  bool mergePending_ = false;
  std::atomic<bool> wakePending_{false};
  // Receives the posted wake-up calls; they die with it.
  std::unique_ptr<QObject> wakeTarget_;
};
