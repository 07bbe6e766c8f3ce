/*
 * Derives whole numbers from one 64-bit state: Below and Between each take a remainder of Next, so
 * each call moves the sequence on by one step.
 */
#include "host/database/DemoRandom.h"

// SplitMix64: each call advances a counter and scrambles it.
uint64_t DemoRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int DemoRandom::Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

int64_t DemoRandom::Between(int64_t low, int64_t high) {
  // Both ends count: 5 to 7 has three remainders, 0 to 2.
  return low + static_cast<int64_t>(Next() % static_cast<uint64_t>(high - low + 1));
}
