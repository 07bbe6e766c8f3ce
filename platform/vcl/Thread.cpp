/*
 * Runs Execute on a std::thread and carries its end back to the main thread. Run goes through
 * Execute, OnTerminate and the finished flag in that order, so WaitFor returns after the handler
 * is done. An exception from either step is stored, not passed on.
 */
#include "platform/vcl/Thread.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"

QS_IMPLEMENT_CLASS(TThread, TObject)

TThread::TThread(bool createSuspended) : createSuspended_(createSuspended) {}

void TThread::AfterConstruction() {
  TObject::AfterConstruction();
  // Started only now, so that Execute meets a fully constructed object.
  if (!createSuspended_) Resume();
}

TThread::~TThread() {
  if (worker_.joinable()) {
    terminated_ = true;
    worker_.join();
  }
}

void TThread::Resume() {
  if (started_.exchange(true)) throw EInvalidOperation("Thread already started");
  std::lock_guard<std::mutex> lock(mutex_);
  worker_ = std::thread([this] { Run(); });
}

void TThread::Run() {
  try {
    Execute();
  } catch (...) {
    fatalException_ = std::current_exception();
  }
  try {
    DoTerminate();
  } catch (...) {
    // The first exception wins: one from OnTerminate does not replace one from Execute.
    if (!fatalException_) fatalException_ = std::current_exception();
  }
  // Read once, after OnTerminate, so the handler can still set it and the detach and the free
  // below agree.
  const bool freeSelf = freeOnTerminate_;
  {
    // Resume assigns worker_ under this lock, so it is set by now.
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    // Without the detach, the destructor would find worker_ joinable and the thread would join
    // itself.
    if (freeSelf) worker_.detach();
  }
  finishedChanged_.notify_all();
  if (freeSelf) TObject::Free(this);
}

void TThread::DoTerminate() {
  if (OnTerminate) Synchronize([this] { OnTerminate(this); });
}

void TThread::Synchronize(const std::function<void()>& call) { Application->Synchronize(call); }

void TThread::WaitFor() {
  if (!started_) throw EInvalidOperation("Cannot wait for a thread that was not started");
  while (!finished_) {
    if (Application->InMainThread()) {
      // Blocking here would deadlock, as the worker's Synchronize waits for this thread.
      Application->CheckSynchronize(5);
    } else {
      std::unique_lock<std::mutex> lock(mutex_);
      finishedChanged_.wait(lock, [this] { return finished_.load(); });
    }
  }
  if (worker_.joinable()) worker_.join();
}
