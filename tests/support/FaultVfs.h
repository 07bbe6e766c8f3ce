// A file layer of SQLite over the default one, for tests: it counts the
// writes and syncs of database and journal files and the deletions of
// journals (the steps) and makes a chosen step fail with a chosen result code, as a full disk or a
// failing device would, or ends the process there with SIGKILL, as a crash would. Installed once
// per process as the default layer: connections opened after Install go through it; it does nothing
// but count until armed. Syncs are counted but not done, since nothing here needs to survive a
// power loss.
#pragma once

#include <atomic>
#include <functional>

class TFaultVfs {
 public:
  static TFaultVfs& Install();

  // Counts from 0 again and disarms.
  void Reset();
  // Steps counted since Reset.
  int Steps() const { return steps_; }
  // Makes step N after Reset (1-based) fail with Code; with Lasting, every
  // step after it too (a disk that stays full), until the next Reset.
  void FailAt(int N, int Code, bool Lasting = false);
  // Kills the process just after step N after Reset is done.
  void KillAt(int N);

  // Counts one step and performs it, unless it is to fail.
  int Step(const std::function<int()>& Perform);

 private:
  TFaultVfs() = default;

  std::atomic<int> steps_{0};
  int failAt_ = 0;
  int code_ = 0;
  bool lasting_ = false;
  int killAt_ = 0;
};
