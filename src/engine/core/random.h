#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A sequence of random numbers that is the same on every machine for the same seed.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::uint64_t state_;
};

/// The app's own source of chance. Any thread.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  static std::uint64_t Next();
  static int Range(int min, int max) { return RandomSource(Next()).Range(min, max); }
  static float Range(float min, float max) { return RandomSource(Next()).Range(min, max); }
  static float Value() { return Range(0.0f, 1.0f); }
  /// Every rotation is equally likely.
  static Quat Rotation();
};

}  // namespace engine
