// A worker thread. It is made suspended and starts with Resume;
// a thread made with createSuspended False starts once constructed. Execute
// runs on the worker; Synchronize runs a call on the main thread through the
// application's queue while the worker waits. After Execute, OnTerminate
// runs on the main thread, then a FreeOnTerminate thread frees itself.
// An exception that leaves Execute is kept as FatalException.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/rtl/Objects.h"
#include "platform/vcl/Events.h"

class TThread : public TObject {
  QS_CLASS(TThread, TObject)

 public:
  explicit TThread(bool createSuspended);

  void AfterConstruction() override;

  // Starts a suspended thread; EInvalidOperation when it runs already.
  void Resume();
  // Asks the thread to stop: Execute tests Terminated.
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  bool Suspended() const { return !started_; }
  bool FreeOnTerminate() const { return freeOnTerminate_; }
  void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }
  std::exception_ptr FatalException() const { return fatalException_; }

  // Waits for the end of Execute and OnTerminate; on the main thread the
  // queued synchronised calls run meanwhile. Not for FreeOnTerminate threads.
  void WaitFor();

  TNotifyEvent OnTerminate;

 protected:
  ~TThread() override;
  virtual void Execute() = 0;
  // Runs OnTerminate on the main thread.
  virtual void DoTerminate();
  void Synchronize(const std::function<void()>& call);

 private:
  void Run();

  bool createSuspended_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> started_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> freeOnTerminate_{false};
  std::exception_ptr fatalException_;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable finishedChanged_;
};
