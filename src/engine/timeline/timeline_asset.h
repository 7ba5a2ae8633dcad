#pragma once

#include <memory>
#include <vector>

#include "engine/timeline/signals.h"
#include "engine/timeline/tracks.h"

namespace engine {

/// An authored piece of animation, for a Director to play.
struct TimelineAsset {
  float duration = 0;
  /// Later tracks act on the result of earlier ones.
  std::vector<AnimationTrack> animations;
  std::vector<ActivationTrack> activations;
  /// In order of time.
  std::vector<std::shared_ptr<const SignalEmitter>> markers;

  /// Adds a marker after all that are not later than it, and lengthens the timeline to hold it.
  void AddMarker(std::shared_ptr<const SignalEmitter> marker);
};

}  // namespace engine
