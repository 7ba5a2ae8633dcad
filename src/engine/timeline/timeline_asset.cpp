/*
 * Keeps a timeline's markers sorted by binary search, so that markers at one time stay in the
 * order added.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>

namespace engine {

void TimelineAsset::AddMarker(std::shared_ptr<const SignalEmitter> marker) {
  duration = std::max(duration, marker->time);
  const auto place = std::ranges::upper_bound(markers, marker->time, {}, &SignalEmitter::time);
  markers.insert(place, std::move(marker));
}

}  // namespace engine
