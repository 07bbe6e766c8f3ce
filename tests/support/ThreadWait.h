// Waiting for worker threads in tests, on the event a test expects rather
// than for a fixed time: bounded rounds of the application's message
// processing (the workers' synchronised calls among them), and the
// process's thread count, which tells when every worker has ended.
#pragma once

#include <functional>

// Processes the application's messages until `done` holds; False when it
// still does not after the bound (some twenty seconds).
bool PumpUntil(const std::function<bool()>& done);
// The threads of this process.
int ThreadCount();

// The threads running when it is made.
class TThreadBaseline {
 public:
  TThreadBaseline();
  // Pumps until every thread started since has ended (their synchronised
  // calls have run by then); False when some still run after the bound.
  bool AllEnded() const;

 private:
  int count_;
};
