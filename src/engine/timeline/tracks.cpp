/*
 * Works out the value of an animation track at a given time from the keys on either side of it.
 */
#include "engine/timeline/tracks.h"

#include <algorithm>

namespace engine {

Vec3 AnimationTrack::Evaluate(float time, Vec3 beneath) const {
  const auto valueOf = [&](const Keyframe& key) {
    if (!key.value) return beneath;
    return additive ? beneath + *key.value : *key.value;
  };
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return beneath;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return valueOf(last);
  // The divisor is above zero, since upper_bound makes `next` later than `time` and `last` not
  // later.
  const float share = (time - last.time) / (next->time - last.time);
  return glm::mix(valueOf(last), valueOf(*next), Eased(next->ease, share));
}

}  // namespace engine
