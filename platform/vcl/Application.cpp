/*
 * Runs the application's main-thread work: messages, calls handed over by other threads, and
 * delayed destruction. Synchronize queues a call and blocks its worker until CheckSynchronize has
 * run it on the draining thread and passed back any exception. ProcessMessages ties these
 * together: backend messages first, then queued calls, then the frees asked for through
 * ReleaseLater. The call queue is guarded by queueMutex_, while the list of components to free has
 * no lock and belongs to the main thread.
 */
#include "platform/vcl/Application.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HeadlessBackend.h"

QS_IMPLEMENT_COMPONENT(TApplication, TComponent, {})

TApplication* Application = New<TApplication>(nullptr);

// A call queued for the main thread. Its completion is signalled on the call
// itself, which the waiting worker shares: once the call has run, the
// application may go away while the worker still wakes up.
struct TApplication::TQueuedCall {
  std::function<void()> call;
  std::exception_ptr error;
  std::mutex mutex;
  std::condition_variable doneChanged;
  bool done = false;
};

namespace {
std::string RunningProgramPath() {
  char buffer[4096];
  // readlink adds no terminating zero, so the string is built from the returned length; a failure
  // gives an empty path.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

std::string BaseNameWithoutExtension(const std::string& path) {
  // Without a slash the search gives npos, and adding one wraps to 0, which keeps the whole path.
  std::string name = path.substr(path.find_last_of('/') + 1);
  const size_t dot = name.find_last_of('.');
  // A leading dot is no extension: "tool.bin" gives "tool", but ".tool" stays whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

// title_ is computed from exeName_, so exeName_ must be declared before it in the class. The
// constructing thread is recorded as the main thread.
TApplication::TApplication(TComponent* owner)
    : TComponent(owner),
      backend_(std::make_unique<THeadlessBackend>()),
      exeName_(RunningProgramPath()),
      title_(BaseNameWithoutExtension(exeName_)),
      mainThread_(std::this_thread::get_id()) {}

TApplication::~TApplication() = default;

void TApplication::SetBackend(std::unique_ptr<TBackend> backend) {
  // Passing null brings back the headless backend, so backend_ can be used without a null test.
  backend_ = backend ? std::move(backend) : std::make_unique<THeadlessBackend>();
}

void TApplication::SetMainForm(TCustomForm* form) {
  mainForm_ = form;
  // Asks the form to report its destruction to Notification, which clears the pointer.
  if (form) form->FreeNotification(this);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (mainForm_ && component == mainForm_) mainForm_ = nullptr;
  // A component destroyed by other means leaves the list, so it is not freed a second time.
  released_.erase(std::remove(released_.begin(), released_.end(), component), released_.end());
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  return backend_->MessageBox(text, caption, flags);
}

void TApplication::HandleException(TObject* Sender) {
  // Works only while an exception is being handled, as inside a catch block; otherwise there is
  // nothing to report and it returns.
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    // Thrown again only to sort it by type; both handlers below end it here unless they throw
    // themselves.
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    if (OnException)
      OnException(Sender, e);
    else
      MessageBox(e.what(), title_, MB_OK | MB_ICONERROR);
  } catch (...) {
    const Exception unknown("Unknown exception");
    if (OnException)
      OnException(Sender, unknown);
    else
      MessageBox(unknown.Message(), title_, MB_OK | MB_ICONERROR);
  }
}

void TApplication::ProcessMessages() {
  backend_->ProcessMessages();
  // Repeats until a pass finds the queue empty, so calls that arrive while others run are handled
  // too.
  while (CheckSynchronize()) {
  }
  RunReleasedFrees();
}

void TApplication::ReleaseLater(TComponent* component) {
  // A component already waiting is not added again, as a second entry would mean a second free.
  if (!component || std::find(released_.begin(), released_.end(), component) != released_.end())
    return;
  released_.push_back(component);
  component->FreeNotification(this);
  backend_->WakeUp();
}

void TApplication::RunReleasedFrees() {
  // One at a time: freeing one may free others of the list, which then leave
  // it through Notification.
  while (!released_.empty()) {
    TComponent* next = released_.front();
    // Taken off before Free, so that code run by the destruction and coming back here does not
    // meet the same entry.
    released_.erase(released_.begin());
    RemoveFreeNotification(next);
    TObject::Free(next);
  }
}

void TApplication::Synchronize(const std::function<void()>& call) {
  // On the main thread the call runs directly; queueing it would make the thread wait for itself.
  if (InMainThread()) {
    call();
    return;
  }
  auto queued = std::make_shared<TQueuedCall>();
  queued->call = call;
  {
    // The main thread cannot take the call (and the application cannot go)
    // before the worker is done with the application's members here.
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(queued);
    queueChanged_.notify_all();
    backend_->WakeUp();
  }
  std::unique_lock<std::mutex> lock(queued->mutex);
  // The done flag covers a call that finished before the wait began, as well as spurious wake-ups.
  queued->doneChanged.wait(lock, [&] { return queued->done; });
  if (queued->error) std::rethrow_exception(queued->error);
}

bool TApplication::CheckSynchronize(int timeoutMs) {
  std::deque<std::shared_ptr<TQueuedCall>> calls;
  {
    std::unique_lock<std::mutex> lock(queueMutex_);
    // With a timeout of zero or less the queue is only looked at, without waiting.
    if (queue_.empty() && timeoutMs > 0)
      queueChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this] { return !queue_.empty(); });
    // Emptying the queue in one swap lets the calls run without queueMutex_, so other workers can
    // queue meanwhile.
    calls.swap(queue_);
  }
  for (const auto& queued : calls) {
    try {
      queued->call();
    } catch (...) {
      // Kept for the worker, which rethrows it from Synchronize; the remaining calls still run.
      queued->error = std::current_exception();
    }
    // The error is stored before done is set under the mutex, so the woken worker sees both.
    std::lock_guard<std::mutex> lock(queued->mutex);
    queued->done = true;
    queued->doneChanged.notify_all();
  }
  return !calls.empty();
}
