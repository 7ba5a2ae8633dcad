#pragma once

#include <memory>
#include <vector>

#include "game_services/common/generic_singleton_class.h"
#include "gameplay/data/challenge_data.h"
#include "gameplay/data/collection_data.h"
#include "gameplay/data/layout_data.h"
#include "gameplay/data/level_data.h"

namespace game {

/// Everything that the designers authored.
struct AuthoredData {
  std::vector<StageData> claasic_stages;
  /// The challenge palette.
  ColorData colorData;
  std::vector<LevelReelPos> _reelPosData;
  ChallengeLevelData challengeLevelData;
  CollectionData clasic_collectionData;
  /// Only its backgrounds are used.
  CollectionData challenge_collectionData;
  std::vector<MiniGameThreadPos> _miniGameThreadData;
  /// For a winding on a spool, and for a line of stitches.
  std::shared_ptr<engine::Material> defaultThreadMat;
  std::shared_ptr<engine::Material> default_lr_ThreadMat;

  int ClassicLevelCount() const {
    return static_cast<int>(claasic_stages.size()) * kLevelsPerStage;
  }
  int ChallengeGroupCount() const {
    return static_cast<int>(challengeLevelData.challengeLevelGroups.size());
  }
};

/// The main scene's copy of the authored data.
class DataHolder : public Generic::GenericSingletonClass<DataHolder>, public AuthoredData {
 public:
  DataHolder() = default;
  explicit DataHolder(AuthoredData data) : AuthoredData(std::move(data)) {}
};

}  // namespace game
