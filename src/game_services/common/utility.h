#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace engine {
class MeshRenderer;
}

namespace game::Generic::Utility {

/// Shuffle's own source of chance, seeded once from the app's.
engine::RandomSource& rng();

/// From `min` up to but not including `max`, and never `excluded`. Throws std::invalid_argument
/// when that leaves nothing to draw.
int GetRandomNumberExcludingPerticualrIndex(int min, int max, int excluded);

/// From `min` up to but not including `max`.
inline int GetRandom(int min, int max) { return engine::Random::Range(min, max); }
/// From `min` to `max`, both included.
inline float GetRandom(float min, float max) { return engine::Random::Range(min, max); }

/// A point in the world on a flat grid of 11 by 11 vertices.
engine::Vec3 GetRandomPointOnPlane(const engine::MeshRenderer& plane);

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[rng().Range(0, count)], list[count - 1]);
  }
}

/// "02:05" when `returnType` is 0, and otherwise only the seconds, "05".
std::string FormatTime(float seconds, int returnType);

/// Turns the engine's log on or off.
void Enable_Disable_Debug(bool enabled);

}  // namespace game::Generic::Utility
