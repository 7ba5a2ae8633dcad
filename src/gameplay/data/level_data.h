#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/materials/texture.h"
#include "engine/scene/templates.h"
#include "gameplay/data/color_data.h"

namespace game {

inline constexpr int kSlotsPerSpool = 4;
/// In a classic stage, and in a challenge group.
inline constexpr int kLevelsPerStage = 5;
/// In either mode, counted from 1.
inline constexpr int kFirstLevelWithExtraSpool = 5;

/// What one spool starts with, bottom first.
struct ReelData {
  std::array<ThreadDetails, kSlotsPerSpool> _details;
};

/// One level.
struct Levels {
  /// Builds an object that carries a Level.
  engine::Template levelPrefab;
  std::vector<ReelData> _reelData;
};

/// Levels that belong to no stage.
struct LevelData {
  std::vector<Levels> levels;
};

/// The levels that sew one picture.
struct StageData {
  /// The entry of `clothTexture` that the mini game sews on.
  static constexpr size_t kSewingCloth = 1;

  ColorData stageColours;
  std::vector<std::shared_ptr<engine::Texture>> clothTexture;
  std::vector<Levels> _levels;
};

}  // namespace game
