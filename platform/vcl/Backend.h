// The rendering backend an application carries (TApplication::Backend()).
//
// A backend makes peers for visual controls, runs a modal form's loop, shows
// message boxes and the save dialog, sets the screen cursor and processes the
// pending window-system events. HeadlessBackend (no peers, scripted answers)
// serves tests and headless runs; the Qt backend renders with Qt Widgets.
// Set the backend before any peer exists: peers belong to the backend that
// made them.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Peers.h"

class TComponent;
class TCustomForm;
class TSaveDialog;

class TBackend {
 public:
  TBackend() = default;
  TBackend(const TBackend&) = delete;
  TBackend& operator=(const TBackend&) = delete;
  virtual ~TBackend() = default;

  // A peer for a visual control or a menu, or nullptr when this backend
  // renders none. The new peer reads every stored value of the component
  // before it returns. The backend tells classes apart by their names
  // (ClassType()->InheritsFromName), since components may come from another
  // library's copy of the layer.
  virtual std::unique_ptr<TControlPeer> CreatePeer(TComponent& component) = 0;

  // Runs the modal loop of a form that is showing modally: returns once
  // form.ModalResult() is not mrNone (the form sets it when a button with a
  // modal result is clicked, on Close, or from code) or the application is
  // terminated.
  virtual void RunModalLoop(TCustomForm& form) = 0;

  // Shows a message box with the Windows flags (MB_OK, MB_YESNO,
  // MB_ICONQUESTION...) and returns the button the user chose (IDOK, IDYES...).
  virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;

  // Shows the save dialog; on True the dialog's FileName holds the name the
  // user confirmed.
  virtual bool ExecuteSaveDialog(TSaveDialog& dialog) = 0;

  virtual void SetCursor(TCursor cursor) = 0;

  // Handles the window-system events that are waiting, without blocking.
  virtual void ProcessMessages() = 0;
  // Asks for Application->ProcessMessages() to run soon on the main thread:
  // something was queued (a deferred free, a call from a worker thread).
  // May be called from any thread, with the application's queue locked: it
  // must only post and return.
  virtual void WakeUp() = 0;

  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
};
