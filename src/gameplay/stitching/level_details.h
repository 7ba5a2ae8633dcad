#pragma once

#include <vector>

#include "gameplay/data/thread_type.h"
#include "gameplay/stitching/follow_handler.h"

namespace game {

/// One level's share of one line.
struct StitchFillData {
  engine::Handle<FollowHandler> _targetObj;
  /// The fractions of the line that are sewn before (x) and after (y) this share.
  engine::Vec2 percentToFill{0, 1};
  /// The line's latest answer to FillCloth.
  float currentFillPercent = 0;

  float GetSubtractValue() const { return percentToFill.y - percentToFill.x; }
};

/// The sewing of one colour.
struct EnableStitchData {
  ThreadType type = ThreadType::none;
  /// The line being sewn; past the last one when the colour is finished.
  int StitchIndex = 0;
  std::vector<StitchFillData> stitchList;

  /// How many points the shares hold together. Their lines must have been started.
  float GetTotalStitchs() const;
  /// From 0 to 1. Every line weighs the same, whatever its length.
  float Progress() const;
};

/// What one level shows and sews of its stage's embroidery.
struct LevelDetails {
  std::vector<engine::Handle<engine::GameObject>> _totalStitches;
  /// What earlier levels sewed, drawn at once.
  std::vector<EnableStitchData> _previousPreFillStitchesData;
  /// One entry, with one line or more, for each colour of the level.
  std::vector<EnableStitchData> CurrentLevelStitch;
};

}  // namespace game
