// A SQL function gate(key) registered on one connection, to hold a worker
// thread inside the statement it is running. While the gate is closed a call
// from a worker waits until the gate opens; calls from the main thread always
// pass. A call whose key is the failing key makes the statement fail. The
// function answers 1, so a source text selects through it with
// "where gate(key) = 1".
#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class TADOConnection;

class TStatementGate {
 public:
  explicit TStatementGate(TADOConnection& connection);
  TStatementGate(const TStatementGate&) = delete;
  TStatementGate& operator=(const TStatementGate&) = delete;

  void Close();
  // Holds only the calls with this key.
  void HoldOnly(const std::string& key);
  void Open();
  void FailFor(const std::string& key);
  // Waits until a worker is held by the closed gate; False when none came
  // within the bound.
  bool WaitForHeldWorker();
  int Held();
  // The threads that called the function.
  std::set<std::thread::id> Callers();

 private:
  static void Call(sqlite3_context* context, int argc, sqlite3_value** argv);
  // Waits while the gate is closed (workers only); False when `key` fails.
  bool Pass(const std::string& key);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  bool holdAll_ = true;
  std::string heldKey_;
  int held_ = 0;
  std::string failingKey_;
  bool failing_ = false;
  std::set<std::thread::id> callers_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};
