// Pseudo-random numbers that leave the host's generator alone.
#pragma once

#include <cstdint>

namespace kx {

inline constexpr int kRandomMax = 32767;

class RandomGenerator {
 public:
  explicit constexpr RandomGenerator(uint32_t seed) : state_(seed) {}

  // 0 to kRandomMax.
  constexpr int next() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<int>(state_ >> 16) & kRandomMax;
  }

 private:
  static constexpr uint32_t kMultiplier = 214013;
  static constexpr uint32_t kIncrement = 2531011;

  uint32_t state_;
};

// The seed of every sequence that starts afresh: a new thread's, and a new graph's.
inline constexpr uint32_t kFirstRandomSeed = 1;

// This thread's own sequence.
inline RandomGenerator& threadRandom() {
  thread_local RandomGenerator generator(kFirstRandomSeed);
  return generator;
}

// The next value of this thread's own sequence.
inline int nextRandom() { return threadRandom().next(); }

}  // namespace kx
