// Tells a test when a statement of a connection has met a database that
// another connection holds locked and waits for it. It replaces the
// engine's busy handler of the connection with one that waits as the
// connection's busy timeout does (at most BusyTimeout, then the statement
// fails busy) and signals the first wait; the busy timeout comes back with
// the object.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

class TADOConnection;

class TBusyWatch {
 public:
  explicit TBusyWatch(TADOConnection& connection);
  ~TBusyWatch();
  TBusyWatch(const TBusyWatch&) = delete;
  TBusyWatch& operator=(const TBusyWatch&) = delete;

  // Waits until a statement of the connection waits for the lock; False
  // when none did within the bound (some twenty seconds).
  bool WaitForBusy();

 private:
  // The engine's busy handler: `tries` is 0 at a statement's first wait.
  static int Wait(void* self, int tries);

  TADOConnection& connection_;
  std::mutex mutex_;
  std::condition_variable met_;
  bool busy_ = false;
  // When the waiting statement first met the lock (the statement's thread only).
  std::chrono::steady_clock::time_point waitStart_;
};
