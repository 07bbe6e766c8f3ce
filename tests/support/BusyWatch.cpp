#include "support/BusyWatch.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "platform/db/ADOConnection.h"

namespace {
constexpr auto kBusyBound = std::chrono::seconds(20);
constexpr auto kRetryWait = std::chrono::milliseconds(1);
}  // namespace

TBusyWatch::TBusyWatch(TADOConnection& connection) : connection_(connection) {
  sqlite3_busy_handler(connection_.Handle(), &TBusyWatch::Wait, this);
}

// A connection opened again since has its busy timeout from the open.
TBusyWatch::~TBusyWatch() {
  if (connection_.Connected())
    sqlite3_busy_timeout(connection_.Handle(), connection_.BusyTimeout());
}

int TBusyWatch::Wait(void* self, int tries) {
  auto* watch = static_cast<TBusyWatch*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (tries == 0) {
    watch->waitStart_ = now;
    std::lock_guard<std::mutex> lock(watch->mutex_);
    watch->busy_ = true;
    watch->met_.notify_all();
  }
  // The engine calls again after each retry that still finds the lock held:
  // retries a millisecond apart until the busy timeout has passed.
  if (now - watch->waitStart_ >= std::chrono::milliseconds(watch->connection_.BusyTimeout()))
    return 0;
  std::this_thread::sleep_for(kRetryWait);
  return 1;
}

bool TBusyWatch::WaitForBusy() {
  std::unique_lock<std::mutex> lock(mutex_);
  return met_.wait_for(lock, kBusyBound, [this] { return busy_; });
}
