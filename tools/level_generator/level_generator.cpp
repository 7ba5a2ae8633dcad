/*
 * Deals levels from a pool of threads, either in the fixed colours of a group or in the first
 * colours of a stage's palette. Both ways set the spool count first, then let Deal renew the pool
 * and draw one spool after another from it. Levels are appended to the target members, which are
 * not cleared between calls.
 */
#include "level_generator/level_generator.h"

#include <stdexcept>

#include <fmt/format.h>

using namespace game;

namespace level_generator {
namespace {

constexpr int kEmptySpoolsInGroup = 2;

}  // namespace

void LevelGenerator::GenarateGroupOfLevles() {
  for (const int spools : _totalLevelsWithThreadCount) {
    SetSpools(spools, kEmptySpoolsInGroup);
    GenerateLevel();
  }
}

void LevelGenerator::GenerateStage() {
  targetStage.stageColours = coloursInStage;
  for (const PlannedLevelData& plan : levelPlaner.plannedLevelDatas) {
    const int count = plan.spoolCount - plan.emptySpoolColunt;
    // Entry 0 of the palette is passed over, so a palette of 6 entries offers 5 colours. A plan of
    // 7 spools with 2 empty needs 5 and takes entries 1 to 5; one that needs 6 throws.
    if (count >= std::ssize(coloursInStage._colours)) {
      throw std::out_of_range(fmt::format("the palette has fewer than {} colours", count));
    }
    std::vector<ThreadType> colours;
    for (int entry = 1; entry <= count; ++entry) {
      colours.push_back(coloursInStage._colours[entry].type);
    }
    // This has to come before GenerateLevel, as Deal reads `numberOfReels`.
    SetSpools(plan.spoolCount, plan.emptySpoolColunt);
    GenerateLevel(colours);
  }
}

void LevelGenerator::GenerateLevel() { target_LevelData.levels.push_back(Deal(type)); }

void LevelGenerator::GenerateLevel(const std::vector<ThreadType>& colours) {
  targetStage._levels.push_back(Deal(colours));
}

void LevelGenerator::SetSpools(int count, int empty) {
  numberOfReels = count;
  threadPerReels = kSlotsPerSpool;
  emptyReels = empty;
}

Levels LevelGenerator::Deal(const std::vector<ThreadType>& colours) {
  threads = NewThreadPool(colours);
  Levels level;
  for (int spool = 0; spool < numberOfReels; ++spool) level._reelData.push_back(GetThreadDetails());
  return level;
}

}  // namespace level_generator
