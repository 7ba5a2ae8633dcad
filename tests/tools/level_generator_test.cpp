/*
 * Checks the level generator from plan to finished file: what it writes must read back through the
 * content readers and must not start solved, and a plan that can't give such a level must throw.
 * Socks() runs the generator for one stage, and StartsSolved() and CountThreads() measure the
 * levels that come out. Deals follow engine::Random, so the tests that need a solved first deal to
 * turn up seed it themselves.
 */
#include "content/data/stage_file.h"
#include "engine/core/asset_error.h"
#include "engine/core/random.h"
#include "gameplay/sorting/spool_rules.h"
#include "level_generator/level_files.h"
#include "solver/level_spools.h"
#include "support/engine_test.h"

namespace level_generator {
namespace {

using namespace game;
using engine::JsonAsset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class LevelGeneratorTest : public support::EngineTest {
 protected:
  static GeneratedFile Socks(std::vector<PlannedLevelData> plan) {
    return GenerateStageFile(JsonAsset::Load("stages/02_socks.json"), {std::move(plan)});
  }

  static bool StartsSolved(const Levels& level) {
    // SlotsOf is the projection, applied to each spool before IsUniform. Empty spools must count
    // as uniform too, or the search for a solved first deal below would never end.
    return std::ranges::all_of(level._reelData, IsUniform, SlotsOf);
  }

  static std::map<ThreadType, int> CountThreads(const Levels& level) {
    std::map<ThreadType, int> counts;
    for (const ReelData& spool : level._reelData) {
      for (const ThreadDetails& thread : spool._details) ++counts[thread.type];
    }
    return counts;
  }
};

TEST_F(LevelGeneratorTest, WritesAStageThatTheGameLoads) {
  const GeneratedFile file = Socks({{5, 2}, {6, 2}, {7, 2}, {7, 2}, {8, 1}});
  const JsonAsset json = JsonAsset::Parse(file.text, "socks");
  const StageData stage = content::ReadStage(json);
  EXPECT_EQ(json["levels"].Items()[1]["layout"].AsString(), "seven");

  using enum ThreadType;
  // The plan {7, 2} gives seven spools of four slots with two left empty: 2 * 4 = 8 of none, and
  // five colours of four threads, 28 slots in all. The pairs stand in the order of the enum's
  // values, by which the map sorts.
  EXPECT_THAT(CountThreads(stage._levels[2]),
              ElementsAre(Pair(none, 8), Pair(Socks_yellow, 4), Pair(Socks_red, 4),
                          Pair(Socks_neoBlue, 4), Pair(Socks_purple, 4), Pair(Socks_orange, 4)));
  const solver::Spools spools = solver::SpoolsOf(stage._levels[2]);
  EXPECT_THAT(std::span(spools).subspan(5), testing::Each(solver::Spool{}));
  EXPECT_EQ(spools, solver::SpoolsOf(file.levels[2]));
  // The levels at 2 and 3 have the same plan, so this shows that each gets a deal of its own.
  EXPECT_NE(spools, solver::SpoolsOf(stage._levels[3]));
}

TEST_F(LevelGeneratorTest, ALevelThatStartsSolvedIsDealtAgain) {
  const PlannedLevelData twoColours{3, 1};
  const auto firstDeal = [&] {
    LevelGenerator generator;
    generator.coloursInStage =
        content::ReadPalette(JsonAsset::Load("stages/02_socks.json")["palette"]);
    generator.levelPlaner = {{twoColours}};
    generator.GenerateStage();
    return generator.targetStage._levels.front();
  };
  uint64_t seed = 0;
  // GenerateStage() by itself keeps a solved deal, which makes it the way to find a seed whose
  // first deal is solved.
  do {
    engine::Random::Seed(++seed);
  } while (!StartsSolved(firstDeal()));

  engine::Random::Seed(seed);
  // The same plan comes first here, so after the same seed its first deal is the solved one just
  // found; an unsolved result means that it was dealt again.
  const GeneratedFile file = Socks({twoColours, {6, 2}, {7, 2}, {7, 2}, {8, 1}});
  EXPECT_FALSE(StartsSolved(file.levels[0]));
}

TEST_F(LevelGeneratorTest, RefusesAPlanThatTheGameCouldNotPlay) {
  // {2, 1} leaves one colour for one spool, which is solved however it is dealt.
  EXPECT_THAT([] { Socks({{5, 2}, {2, 1}, {7, 2}, {7, 2}, {8, 1}}); },
              ThrowsMessage<engine::AssetError>(
                  HasSubstr("level 2: the level starts solved, in each of 100 deals")));
  EXPECT_THAT([] { Socks({{5, 2}, {6, 2}, {4, 0}, {7, 2}, {8, 1}}); },
              ThrowsMessage<engine::AssetError>(HasSubstr("level 3: no slot is free")));
  EXPECT_THAT([] { Socks({{9, 1}}); }, ThrowsMessage<std::out_of_range>(HasSubstr("fewer than 8")));
  EXPECT_THAT([] { Socks({{15, 9}}); }, ThrowsMessage<std::out_of_range>(HasSubstr("15 spools")));
  EXPECT_THROW(Socks(std::vector<PlannedLevelData>(5, {7, 2})), engine::AssetError);
}

TEST_F(LevelGeneratorTest, AGroupFillsItsSpoolsFromWhateverColoursItHas) {
  using enum ThreadType;
  LevelGenerator generator;
  generator.type = {Colour_1, Colour_2, Colour_3, Colour_4, Colour_5};
  // Three spools have 12 slots, too few for five colours of four, so they are filled with what
  // fits and none stays empty. Seven spools hold all 20 threads and leave 8 slots empty.
  generator._totalLevelsWithThreadCount = {3, 7};
  generator.GenarateGroupOfLevles();
  const std::vector<Levels>& levels = generator.target_LevelData.levels;
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_THAT(CountThreads(levels[0]), testing::Each(Pair(testing::Ne(none), testing::Le(4))));
  EXPECT_EQ(CountThreads(levels[1])[none], 8);
}

TEST_F(LevelGeneratorTest, AGroupFileHoldsOnlyLevelsThatTheGameWouldPlay) {
  using enum ThreadType;
  const ColorData socks = content::ReadPalette(JsonAsset::Load("stages/02_socks.json")["palette"]);
  // Two colours in four spools start solved in one deal of 35, so some of these would.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::Seed(seed);
    const GeneratedFile file = GenerateGroupFile({Socks_red, Socks_orange}, {4, 3});
    const std::vector<JsonAsset> levels = JsonAsset::Parse(file.text, "group")["levels"].Items();
    ASSERT_EQ(levels.size(), 2u);
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_FALSE(StartsSolved(file.levels[i])) << "seed " << seed;
      EXPECT_NO_THROW(content::ReadSpools(levels[i]["spools"], socks));
    }
  }

  // Beside two colours, the counts 4, 3 and 2 leave two, one and no spools empty, so the third
  // level has nowhere to move a thread.
  EXPECT_THAT([] { GenerateGroupFile({Socks_red, Socks_orange}, {4, 3, 2}); },
              ThrowsMessage<engine::AssetError>(HasSubstr("level 3: no slot is free")));
  EXPECT_THAT([] { GenerateGroupFile({Socks_red}, {3}); },
              ThrowsMessage<engine::AssetError>(
                  HasSubstr("level 1: the level starts solved, in each of 100 deals")));
}

}  // namespace
}  // namespace level_generator
