#pragma once

#include <vector>

#include "gameplay/data/dealing.h"
#include "gameplay/data/level_data.h"

namespace level_generator {

struct PlannedLevelData {
  int spoolCount = 0;
  int emptySpoolColunt = 0;
};

struct LevelPlanner {
  std::vector<PlannedLevelData> plannedLevelDatas;
};

/// Deals random levels for a designer to pick from. With k colours the first k spools take every
/// thread and the rest stay empty. It judges nothing: a deal may be trivial or hopeless.
class LevelGenerator {
 public:
  /// Adds one level of the colours `type` to `target_LevelData` for each spool count in
  /// `_totalLevelsWithThreadCount`.
  void GenarateGroupOfLevles();
  /// Gives `targetStage` the palette and adds the planned levels, each in the palette's first
  /// colours. Throws std::out_of_range when the palette is too short for one.
  void GenerateStage();

  /// Adds a level of `numberOfReels` spools: the first to the group, the second to the stage.
  void GenerateLevel();
  void GenerateLevel(const std::vector<game::ThreadType>& colours);
  /// The next spool, and the next thread, out of `threads`.
  game::ReelData GetThreadDetails() { return game::DealSpool(threads); }
  game::ThreadDetails GetThreadType() { return {game::DealThread(threads)}; }

  std::vector<game::ThreadType> type;
  std::vector<int> _totalLevelsWithThreadCount;
  game::LevelData target_LevelData;

  game::ColorData coloursInStage;
  LevelPlanner levelPlaner;
  game::StageData targetStage;

  // The level being dealt.
  int numberOfReels = 0;
  int threadPerReels = 0;
  int emptyReels = 0;
  std::vector<game::ThreadReelData> threads;

 private:
  void SetSpools(int count, int empty);
  game::Levels Deal(const std::vector<game::ThreadType>& colours);
};

}  // namespace level_generator
