#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/json_asset.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

/// What the timelines of one scene may refer to.
struct TimelineVocabulary {
  std::set<std::string> objects;
  std::set<std::string> signals;
  /// Timelines by name, for others to play as clips.
  std::optional<JsonAsset> clips;
  /// Makes the marker of an entry that carries data of its own, or null for a plain signal.
  std::function<std::shared_ptr<SignalEmitter>(const JsonAsset& entry)> readMarker;
};

/// Reads a timeline, which is a list of entries and lasts until the latest time in them:
///
///     {"position": "dog", "add": true, "keys": [[0], [0.2, [0, 1, 0], "OutQuad"], [0.4]]}
///     {"active": "sparkles", "from": 1, "to": 2}
///     {"signal": "Bark", "at": 0.2}
///     {"clip": "hop", "at": 3, "who": "dog"}
///
/// A track is a "position", a "rotation" or a "scale". A key is a time, then a value if it has one
/// (one number serves for all three axes), then an easing if it has one. A clip's other members are
/// its arguments: in the clip, "{who}" stands for one as a value, or as the start of a name.
/// Throws AssetError.
TimelineAsset ReadTimeline(const JsonAsset& entries, const TimelineVocabulary& vocabulary);

}  // namespace engine
