#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/templates.h"

namespace game {

/// A family of spool layouts with the same number of places.
struct LevelReelPos {
  enum class ReelPosType { two, five, seven, nine, eleven, three, thirteen, Eight, fourteen };

  ReelPosType posType = ReelPosType::two;
  /// The variants; each builds an object that carries a ReelPosData.
  std::vector<engine::Template> reelPosPrefab;
  /// The variant used last.
  int lastLoadIndex = 99;
};

using ReelPosType = LevelReelPos::ReelPosType;

inline constexpr int kMostSpools = 14;

/// The number of places in the layouts of a family, without the extra spool's.
int GetSpoolCount(ReelPosType type);
std::string_view NameOf(ReelPosType type);
std::optional<ReelPosType> ParseReelPosType(std::string_view name);

/// Where the wool balls of the mini game go.
struct MiniGameThreadPos {
  enum class ThreadPosType { one, two, three, five, seven, nine, eleven };

  ThreadPosType threadCountType = ThreadPosType::one;
  /// Builds an object that carries a MiniGameThreadDataHolder.
  engine::Template _MiniGameThreadDataHolder;
};

using ThreadPosType = MiniGameThreadPos::ThreadPosType;

}  // namespace game
