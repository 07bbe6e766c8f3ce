// Re-entrant critical section and interlocked counters.
#pragma once

#include <cstdint>
#include <mutex>

// May be entered again by the thread that holds it; each Enter needs a Leave.
class TCriticalSection {
 public:
  TCriticalSection() = default;
  TCriticalSection(const TCriticalSection&) = delete;
  TCriticalSection& operator=(const TCriticalSection&) = delete;

  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }
  bool TryEnter() { return mutex_.try_lock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds a critical section for the lifetime of the lock.
class TCriticalSectionLock {
 public:
  explicit TCriticalSectionLock(TCriticalSection& section) : section_(section) { section_.Enter(); }
  ~TCriticalSectionLock() { section_.Leave(); }
  TCriticalSectionLock(const TCriticalSectionLock&) = delete;
  TCriticalSectionLock& operator=(const TCriticalSectionLock&) = delete;

 private:
  TCriticalSection& section_;
};

// Atomic increment and decrement; both return the new value.
int32_t InterlockedIncrement(int32_t& target);
int32_t InterlockedDecrement(int32_t& target);
