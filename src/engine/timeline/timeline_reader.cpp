/*
 * Turns JSON entries into the tracks and markers of one flat timeline. ReadAll hands each entry to
 * the method for its kind, and a clip is read by a nested EntryReader that writes into the same
 * TimelineAsset with a start time of its own. Times pass through Time, which adds that start and
 * lengthens the timeline; names and key values pass through Substitute, which looks up clip
 * arguments in the entry that plays the clip. The first thing that doesn't fit ends the reading
 * through Fail.
 */
#include "engine/timeline/timeline_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr int kDeepestClip = 8;
constexpr float kLongestTime = 3600;

constexpr std::pair<std::string_view, TrackProperty> kProperties[] = {
    {"position", TrackProperty::Position},
    {"rotation", TrackProperty::Rotation},
    {"scale", TrackProperty::Scale}};

// Ease::Punch has no name here, so a key can't ask for it.
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},      {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"OutCubic", Ease::OutCubic},  {"InOutCubic", Ease::InOutCubic},
    {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack},      {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"OutBounce", Ease::OutBounce}};

Ease ReadEase(const JsonAsset& json) {
  const std::string name = json.AsString();
  for (const auto& [known, ease] : kEases) {
    if (known == name) return ease;
  }
  json.Fail("there is no easing \"" + name + "\"");
}

/// Reads the entries of the timeline itself, or of one use of a clip.
class EntryReader {
 public:
  EntryReader(TimelineAsset& timeline, const TimelineVocabulary& vocabulary)
      : timeline_(timeline), vocabulary_(vocabulary) {}

  void ReadAll(const JsonAsset& entries) const {
    for (const JsonAsset& entry : entries.Items()) Read(entry);
  }

 private:
  void Read(const JsonAsset& entry) const {
    // Clips come first, because their other members are arguments and may be called "signal" or
    // "position".
    if (entry.Has("clip")) return ReadClip(entry);
    if (entry.Has("signal")) return ReadSignal(entry);
    if (entry.Has("active")) return ReadActivation(entry);
    for (const auto& [name, property] : kProperties) {
      if (entry.Has(name)) return ReadAnimation(entry, entry[name], property);
    }
    entry.Fail("is not a track, a signal or a clip");
  }

  void ReadClip(const JsonAsset& entry) const {
    const std::string name = entry["clip"].AsString();
    if (!vocabulary_.clips || !vocabulary_.clips->Has(name)) {
      entry.Fail("there is no clip \"" + name + "\"");
    }
    // A clip that plays itself, directly or through another, would recurse without end, so eight
    // nested levels are read and a ninth is refused.
    if (depth_ == kDeepestClip) entry.Fail("the clip \"" + name + "\" plays itself");
    EntryReader inner(timeline_, vocabulary_);
    inner.outer_ = this;
    inner.use_ = &entry;
    // Read by the outer reader, so starts add up: a clip at 3 that plays another at 2 puts that
    // one's key at 0.5 at 5.5.
    inner.start_ = TimeOf(entry, "at");
    inner.depth_ = depth_ + 1;
    inner.ReadAll((*vocabulary_.clips)[name]);
  }

  void ReadSignal(const JsonAsset& entry) const {
    auto marker = vocabulary_.readMarker ? vocabulary_.readMarker(entry) : nullptr;
    // Also serves when the vocabulary has no readMarker. The signal and the time are filled in
    // below for either kind of marker.
    if (!marker) marker = std::make_shared<SignalEmitter>();
    marker->signal = Name(entry["signal"], vocabulary_.signals, "signal");
    marker->time = TimeOf(entry, "at");
    timeline_.AddMarker(std::move(marker));
  }

  void ReadActivation(const JsonAsset& entry) const {
    ActivationTrack track{Name(entry["active"], vocabulary_.objects, "object")};
    track.from = TimeOf(entry, "from");
    // Without "to" the track stays open-ended and doesn't lengthen the timeline.
    if (entry.Has("to")) track.to = Time(entry["to"]);
    if (track.to < track.from) entry.Fail("ends before it begins");
    timeline_.activations.push_back(std::move(track));
  }

  void ReadAnimation(const JsonAsset& entry, const JsonAsset& target,
                     TrackProperty property) const {
    AnimationTrack track{Name(target, vocabulary_.objects, "object"), property};
    track.additive = entry.Has("add") && entry["add"].AsBool();
    for (const JsonAsset& json : entry["keys"].Items()) {
      const Keyframe key = ReadKey(json);
      // Equal times are allowed and make the value jump at that time.
      if (!track.keys.empty() && key.time < track.keys.back().time) json.Fail("is out of order");
      track.keys.push_back(key);
    }
    if (track.keys.empty()) entry.Fail("has no keys");
    timeline_.animations.push_back(std::move(track));
  }

  Keyframe ReadKey(const JsonAsset& json) const {
    const std::vector<JsonAsset> parts = json.Items();
    if (parts.empty() || parts.size() > 3) json.Fail("should be [time, value, easing]");
    Keyframe key{Time(parts[0])};
    // A null holds the place of the value, so [1, null, "OutQuad"] has an easing but no value.
    if (parts.size() > 1 && !parts[1].IsNull()) {
      const JsonAsset value = Resolve(parts[1]);
      key.value = value.IsNumber() ? Vec3(value.AsFloat()) : value.AsVec3();
    }
    if (parts.size() > 2) key.ease = ReadEase(parts[2]);
    return key;
  }

  /// A time of this clip, as a time of the whole timeline, which grows to hold it.
  float Time(const JsonAsset& json) const {
    const float time = Resolve(json).AsFloat();
    // The limit is on the clip's own time, before its start is added.
    if (time < 0 || time > kLongestTime) json.Fail("should be a time within the first hour");
    timeline_.duration = std::max(timeline_.duration, start_ + time);
    return start_ + time;
  }

  float TimeOf(const JsonAsset& entry, std::string_view member) const {
    return entry.Has(member) ? Time(entry[member]) : start_;
  }

  /// The argument that a value starts with, if any, and the text after it.
  std::pair<JsonAsset, std::string> Substitute(const JsonAsset& json) const {
    const std::string text = json.IsString() ? json.AsString() : "";
    const size_t close = text.find('}');
    if (!text.starts_with('{') || close == std::string::npos) return {json, ""};
    if (!use_) json.Fail("only a clip has arguments");
    // The argument was written in the outer clip, so it is resolved there and may start with an
    // argument itself. With "who" as "{pet}_left" and "pet" as "dog", "{who}_ear" yields "dog" and
    // "_left_ear".
    auto found = outer_->Substitute((*use_)[text.substr(1, close - 1)]);
    found.second += text.substr(close + 1);
    return found;
  }

  JsonAsset Resolve(const JsonAsset& json) const { return Substitute(json).first; }

  std::string Name(const JsonAsset& json, const std::set<std::string>& known,
                   const std::string& kind) const {
    const auto [source, ending] = Substitute(json);
    std::string name = source.AsString() + ending;
    // Fails on the value that the name came from, which may be an argument in the entry that plays
    // the clip.
    if (!known.contains(name)) source.Fail("there is no " + kind + " \"" + name + "\"");
    return name;
  }

  TimelineAsset& timeline_;
  const TimelineVocabulary& vocabulary_;
  // Null for the timeline itself, and set together with use_, so checking one covers both.
  const EntryReader* outer_ = nullptr;
  /// The entry that plays this clip.
  const JsonAsset* use_ = nullptr;
  float start_ = 0;
  int depth_ = 0;
};

}  // namespace

TimelineAsset ReadTimeline(const JsonAsset& entries, const TimelineVocabulary& vocabulary) {
  TimelineAsset timeline;
  EntryReader(timeline, vocabulary).ReadAll(entries);
  return timeline;
}

}  // namespace engine
