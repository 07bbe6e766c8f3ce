// A small seeded generator whose sequence is the same on every platform and
// standard library, so that a seed always gives the same demo database.
#pragma once

#include <cstdint>
#include <vector>

class DemoRandom {
 public:
  explicit DemoRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // A whole number in [0, count); count must be positive.
  int Below(int count);
  // A whole number in [low, high].
  int64_t Between(int64_t low, int64_t high);
  // True in `percent` out of 100 draws.
  bool Chance(int percent) { return Below(100) < percent; }

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(static_cast<int>(items.size()))];
  }

 private:
  uint64_t state_;
};
