/*
 * Interlocked counters on plain integers: std::atomic_ref returns the value before the change, so
 * each function adjusts it by one.
 */
#include "platform/rtl/SyncObjs.h"

#include <atomic>

int32_t InterlockedIncrement(int32_t& target) {
  return std::atomic_ref<int32_t>(target).fetch_add(1) + 1;
}

int32_t InterlockedDecrement(int32_t& target) {
  return std::atomic_ref<int32_t>(target).fetch_sub(1) - 1;
}
