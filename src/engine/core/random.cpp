/*
 * Draws numbers by stepping a 64-bit state and scrambling it. The app-wide source is one such
 * state behind a mutex. Its Range takes a single locked Next as the seed of a throwaway source,
 * which does the rest unlocked.
 */
#include "engine/core/random.h"

#include <cmath>
#include <mutex>

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct SharedSource {
  std::mutex mutex;
  RandomSource source;
};

}  // namespace

std::uint64_t RandomSource::Next() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the difference of two ints can overflow an int. For -2 to 3 the span is
  // 5, and remainders 0 to 4 give -2 to 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  // A float holds every integer up to this one exactly, so the share reaches both 0 and 1.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

void Random::Seed(std::uint64_t seed) {
  SharedSource& shared = AppState<SharedSource>();
  const std::scoped_lock lock(shared.mutex);
  shared.source = RandomSource(seed);
}

std::uint64_t Random::Next() {
  SharedSource& shared = AppState<SharedSource>();
  const std::scoped_lock lock(shared.mutex);
  return shared.source.Next();
}

Quat Random::Rotation() {
  // The squares of a and b add up to 1, so the quaternion has unit length without being
  // normalized.
  const float share = Value();
  const float first = Range(0.0f, 2 * kPi);
  const float second = Range(0.0f, 2 * kPi);
  const float a = std::sqrt(1 - share);
  const float b = std::sqrt(share);
  return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace engine
