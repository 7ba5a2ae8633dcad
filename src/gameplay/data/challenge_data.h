#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprites/sprite.h"
#include "gameplay/data/layout_data.h"

namespace game {

/// The shape of a challenge level. Its colours are drawn when it is played.
struct ChallengeLevel {
  ReelPosType levelType = ReelPosType::five;
  int emptySpoolCount = 0;
  /// How many of each spool's lower slots are caged.
  int HiddenThreadCount = 1;
};

/// Five levels and the prize for them.
struct ChallengeGroup {
  std::vector<ChallengeLevel> levels;

  // Text keys: the words that lead up to the prize's name on the two screens, and that name.
  std::string priceProgressPrefixTextCode;
  std::string priceCompletePrefixTextCode;
  std::string priceCode;
  // The same two lines for a designer to read; the screens show the translations.
  std::string prizeProgrssText;
  std::string prizeCompleteText;
  engine::Sprite prizeImage;
};

struct ChallengeLevelData {
  std::vector<ChallengeGroup> challengeLevelGroups;
};

/// A run of challenge levels that share a layout family.
struct ChallengeLevelDivision {
  ReelPosType reelPosType = ReelPosType::five;
  int TotalLevels = 0;
  int CurrentLevelStat = 0;
  std::vector<glm::ivec2> levelsIndex;
};

}  // namespace game
