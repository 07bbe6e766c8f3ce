// The application object: owner of the forms, the main form, exception
// reporting, message boxes, message processing (deferred frees and calls
// queued for the main thread) and the backend that renders the windows.
//
// `Application` is a replaceable global: a plug-in sets it to the host's
// application object and back.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/vcl/Backend.h"
#include "platform/vcl/Components.h"
#include "platform/vcl/MessageBoxes.h"

class TCustomForm;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
  QS_CLASS(TApplication, TComponent)

 public:
  explicit TApplication(TComponent* owner);

  // The backend the application renders through; a headless one until
  // another is set.
  TBackend& Backend() const { return *backend_; }
  void SetBackend(std::unique_ptr<TBackend> backend);

  TCustomForm* MainForm() const { return mainForm_; }
  void SetMainForm(TCustomForm* form);

  // The running program's path (from the system), or the one set for a
  // substitute host.
  const std::string& ExeName() const { return exeName_; }
  void SetExeName(const std::string& path) { exeName_ = path; }
  // The caption of the application's own message boxes.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Shows a message box through the backend and returns the answer.
  int MessageBox(const std::string& text, const std::string& caption, int flags);
  // Reports the exception being handled (call it inside a catch block):
  // OnException when set, else its message in a message box with the
  // application's title, OK and the error icon.
  void HandleException(TObject* Sender);

  // The backend's waiting events, then the calls queued for the main thread,
  // then the deferred frees.
  void ProcessMessages();
  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }

  // Frees the component at the next ProcessMessages (TCustomForm::Release).
  void ReleaseLater(TComponent* component);

  // Runs `call` on the main thread: at once when called there, else queued
  // for the main thread's message processing while the caller waits. An
  // exception of the call is raised again in the caller.
  void Synchronize(const std::function<void()>& call);
  // Runs the queued calls (the main thread's part of Synchronize); waits up
  // to timeoutMs for one to arrive when none is queued. Whether one ran.
  bool CheckSynchronize(int timeoutMs = 0);
  bool InMainThread() const { return std::this_thread::get_id() == mainThread_; }

  TExceptionEvent OnException;

 protected:
  ~TApplication() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  struct TQueuedCall;
  void RunReleasedFrees();

  std::unique_ptr<TBackend> backend_;
  TCustomForm* mainForm_ = nullptr;
  std::string exeName_;
  std::string title_;
  bool terminated_ = false;
  std::vector<TComponent*> released_;
  std::thread::id mainThread_;
  std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::deque<std::shared_ptr<TQueuedCall>> queue_;
};

extern TApplication* Application;
