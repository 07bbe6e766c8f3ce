#include "data/untQueryThread.h"

#include <utility>

#include "platform/db/ADOConnection.h"
#include "platform/db/ADOQuery.h"
#include "platform/rtl/Exceptions.h"

QS_IMPLEMENT_CLASS(TQueryThread, TThread)

namespace {
constexpr char kConnectionClosed[] =
    "The query has no connection, or it was closed before the query opened";

// Runs a call when the connection it watches begins to be destroyed. Asked
// for free notification after the query was linked to the connection, it is
// told before the query drops its link.
class TConnectionWatch : public TComponent {
  QS_CLASS(TConnectionWatch, TComponent)

 public:
  TConnectionWatch(TADOConnection* connection, std::function<void()> onGoing)
      : TComponent(nullptr), connection_(connection), onGoing_(std::move(onGoing)) {
    if (connection_) connection_->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    if (operation != TOperation::opRemove || component != connection_) return;
    connection_ = nullptr;
    onGoing_();
  }

 private:
  TADOConnection* connection_;
  std::function<void()> onGoing_;
};

QS_IMPLEMENT_CLASS(TConnectionWatch, TComponent)
}  // namespace

TQueryThread::TQueryThread(bool Suspended, TADOQuery* Query)
    : TThread(Suspended),
      FQuery(Query),
      FConnectionWatch(New<TConnectionWatch>(Query ? Query->Connection() : nullptr,
                                             [this] { ConnectionGoing(); })) {
  SetFreeOnTerminate(true);
}

TQueryThread::~TQueryThread() {
  // Still here only when the thread never ran; then this is the main thread.
  TObject::Free(FConnectionWatch);
}

void TQueryThread::Execute() {
  if (Terminated()) return;
  OpenQuery();
  Synchronize([this] { DoQueryOpened(); });
}

void TQueryThread::OpenQuery() {
  std::lock_guard<std::mutex> lock(FOpenMutex);
  TADOConnection* connection = FQuery && !FConnectionGone ? FQuery->Connection() : nullptr;
  if (!connection) throw EDatabaseError(kConnectionClosed);
  // Held across the check and the open, so that a close on the main thread
  // comes wholly before or after; connecting here would reopen, behind the
  // main thread, a connection it closed.
  std::lock_guard<std::recursive_mutex> handle(connection->HandleMutex());
  if (!connection->Connected()) throw EDatabaseError(kConnectionClosed);
  FQuery->Open();
}

void TQueryThread::ConnectionGoing() {
  std::lock_guard<std::mutex> lock(FOpenMutex);
  FConnectionGone = true;
}

void TQueryThread::DoQueryOpened() {
  if (Terminated()) return;
  if (FOnQueryOpened) FOnQueryOpened(this, FQuery);
}

void TQueryThread::DoTerminate() {
  Synchronize([this] {
    TObject::Free(std::exchange(FConnectionWatch, nullptr));
    if (OnTerminate) OnTerminate(this);
  });
}
