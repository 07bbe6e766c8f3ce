/*
 * Holds worker threads inside a running SQL statement. A gate(key) call lands in Pass, which waits
 * on the condition variable while its key is held; the test closes, opens and watches the gate
 * under the same mutex.
 */
#include "support/StatementGate.h"

#include <chrono>

#include "platform/db/ADOConnection.h"

namespace {
constexpr auto kHeldWorkerBound = std::chrono::seconds(20);
}

TStatementGate::TStatementGate(TADOConnection& connection) {
  // The engine keeps this raw pointer as the function's user data, so the gate must outlive every
  // statement that calls gate().
  sqlite3_create_function(connection.Handle(), "gate", 1, SQLITE_UTF8, this, &TStatementGate::Call,
                          nullptr, nullptr);
}

void TStatementGate::Call(sqlite3_context* context, int, sqlite3_value** argv) {
  auto* gate = static_cast<TStatementGate*>(sqlite3_user_data(context));
  const auto* text = sqlite3_value_text(argv[0]);
  if (gate->Pass(text ? reinterpret_cast<const char*>(text) : ""))
    sqlite3_result_int(context, 1);
  else
    sqlite3_result_error(context, "gate refused the key", -1);
}

bool TStatementGate::Pass(const std::string& key) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::thread::id caller = std::this_thread::get_id();
  callers_.insert(caller);
  if (caller != mainThread_ && !open_ && (holdAll_ || key == heldKey_)) {
    ++held_;
    // Wakes WaitForHeldWorker, whose condition is held_ > 0; it can look once the wait below
    // releases the mutex.
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    --held_;
  }
  // Checked after the wait, so a FailFor made while a worker is held still fails that worker's
  // statement.
  return !(failing_ && key == failingKey_);
}

void TStatementGate::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = false;
  holdAll_ = true;
}

void TStatementGate::HoldOnly(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = false;
  holdAll_ = false;
  heldKey_ = key;
}

void TStatementGate::Open() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

void TStatementGate::FailFor(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  failingKey_ = key;
  failing_ = true;
}

bool TStatementGate::WaitForHeldWorker() {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, kHeldWorkerBound, [this] { return held_ > 0; });
}

int TStatementGate::Held() {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_;
}

std::set<std::thread::id> TStatementGate::Callers() {
  std::lock_guard<std::mutex> lock(mutex_);
  return callers_;
}
