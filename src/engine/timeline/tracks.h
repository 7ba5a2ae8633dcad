#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// Each is local. Rotations are Euler angles, so a key of 360 makes a whole turn.
enum class TrackProperty { Position, Rotation, Scale };

struct Keyframe {
  float time = 0;
  /// Without one, the key stands for whatever the property would be without this track.
  std::optional<Vec3> value;
  /// How this key is reached from the one before.
  Ease ease = Ease::InOutSine;
};

/// Moves one property of a named object. It does nothing before its first key and holds its last.
struct AnimationTrack {
  std::string target;
  TrackProperty property = TrackProperty::Position;
  /// Its values are added to the property instead of replacing it.
  bool additive = false;
  /// At least one, in order of time.
  std::vector<Keyframe> keys;

  /// The property at `time`, given what it would be without this track.
  Vec3 Evaluate(float time, Vec3 beneath) const;
};

/// A named object is active while any of its tracks covers the time, and inactive otherwise.
struct ActivationTrack {
  std::string target;
  float from = 0;
  float to = std::numeric_limits<float>::infinity();

  bool Covers(float time) const { return time >= from && time < to; }
};

}  // namespace engine
