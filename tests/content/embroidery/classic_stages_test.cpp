/*
 * Checks the shipped classic stages from two sides: as thread puzzles to be solved, and as
 * pictures sewn level by level. The puzzle tests turn each level into solver spools, play the
 * solver's moves and compare stages by moves, colours and palette. The picture tests build an
 * Embroidery from a picture and its stage, then follow its plans in level order, since each plan
 * must begin where the one before it stopped. The last test feeds altered pictures to the same
 * constructor and expects an error that names the file.
 */
#include <cmath>
#include <set>

#include "content/data/authored_data.h"
#include "content/data/stage_file.h"
#include "content/embroidery/embroidery.h"
#include "engine/core/asset_error.h"
#include "engine/storage/files.h"
#include "engine/storage/json_asset.h"
#include "engine/storage/resources.h"
#include "solver/level_spools.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;
using namespace game;
using testing::HasSubstr;

using ClassicStagesTest = support::EngineTest;

const std::vector<StageData>& Stages() { return TheAuthoredData().claasic_stages; }

std::set<ThreadType> ColoursOf(const Levels& level) {
  std::set<ThreadType> colours;
  for (const ReelData& spool : level._reelData) {
    for (const ThreadDetails& thread : spool._details) colours.insert(thread.type);
  }
  // Empty places on a spool carry this type, and they must not count as a colour to sew.
  colours.erase(ThreadType::none);
  return colours;
}

/// CIE L*a*b* under daylight, in which distance is the CIE76 difference.
Vec3 Lab(Color colour) {
  Vec3 rgb(colour.r, colour.g, colour.b);
  for (int i = 0; i < 3; ++i) {
    // Undoes the sRGB curve first, because the weights below hold only for linear light.
    rgb[i] = rgb[i] <= 0.04045f ? rgb[i] / 12.92f : std::pow((rgb[i] + 0.055f) / 1.055f, 2.4f);
  }
  const auto response = [&](Vec3 weights, float white) {
    const float t = dot(rgb, weights) / white;
    // The cube root and the straight line meet at about 0.207 where t is 0.008856, so the scale
    // has no jump in dark colours. White gives t = 1 on each axis, hence a lightness of 116 - 16 =
    // 100 and no tint.
    return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116;
  };
  const float x = response({0.4124, 0.3576, 0.1805}, 0.95047f);
  const float y = response({0.2126, 0.7152, 0.0722}, 1);
  const float z = response({0.0193, 0.1192, 0.9505}, 1.08883f);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

/// Numbers the colours as they appear, so that a level in other colours is the same level.
solver::Spools Uncoloured(solver::Spools spools) {
  std::map<int, int> numbers{{0, 0}};
  for (solver::Spool& spool : spools) {
    // The map starts with 0 for the empty slot, so its size is the next free number, and emplace
    // leaves a known colour's number alone. Slots 7, 0, 7, 4 become 1, 0, 1, 2. The order of the
    // spools still matters: the same spools in another order count as another level.
    for (int& slot : spool) slot = numbers.emplace(slot, numbers.size()).first->second;
  }
  return spools;
}

TEST_F(ClassicStagesTest, EveryLevelIsNewUnsolvedAndSolvableWithoutTheExtraSpool) {
  std::set<solver::Spools> seen;
  std::vector<size_t> movesByStage;
  for (const StageData& stage : Stages()) {
    movesByStage.push_back(0);
    for (const Levels& level : stage._levels) {
      SCOPED_TRACE(testing::Message() << "level " << seen.size() + 1);
      solver::Spools spools = solver::SpoolsOf(level);
      // Only the copy is renumbered; the solver gets the level in its real colours.
      ASSERT_TRUE(seen.insert(Uncoloured(spools)).second);
      EXPECT_FALSE(solver::IsSolved(spools));
      const auto moves = solver::Solve(spools);
      ASSERT_TRUE(moves);
      // The moves are played out rather than believed, so a wrong answer from the solver fails
      // here too.
      for (solver::Move move : *moves) solver::Apply(spools, move);
      EXPECT_TRUE(solver::IsSolved(spools));
      movesByStage.back() += moves->size();
    }
  }
  EXPECT_EQ(seen.size(), StageFiles().size() * kLevelsPerStage);
  // A later stage never takes fewer moves in all than the one before it.
  EXPECT_TRUE(std::ranges::is_sorted(movesByStage))
      << "the stages' moves: " << testing::PrintToString(movesByStage);
}

TEST_F(ClassicStagesTest, TheStagesSewEveryNamedColourInOrderInShadesThatStayApart) {
  // Runs on across the stages. As a set yields its types in rising order, each stage must begin
  // with the number after the previous stage's last one, with no gap and no colour used by two
  // stages.
  int next = 1;
  for (const StageData& stage : Stages()) {
    std::set<ThreadType> sewn;
    for (const Levels& level : stage._levels) sewn.merge(ColoursOf(level));
    for (const ThreadType type : sewn) {
      EXPECT_EQ(static_cast<int>(type), next++) << NameOf(type);
      // Starting after the current type compares each pair once and never a colour with itself.
      for (auto other = sewn.upper_bound(type); other != sewn.end(); ++other) {
        const ColorData& palette = stage.stageColours;
        EXPECT_GE(distance(Lab(palette.GetColor(type)), Lab(palette.GetColor(*other))), 25)
            << NameOf(type) << " and " << NameOf(*other);
      }
    }
  }
  // With the count above, this proves that every type from 1 up to the one before Colour_1 is sewn
  // somewhere.
  EXPECT_EQ(next, static_cast<int>(ThreadType::Colour_1));
}

/// Follows one stage's levels, keeping how many points of each row are sewn.
void ExpectSharesCompleteThePicture(const StageData& stage, const Embroidery& embroidery) {
  std::map<int, int> sewn;
  // Declared outside the loop because the rows of the last plan are needed for the final check.
  Embroidery::Plan plan;
  for (int level = 0; level < kLevelsPerStage; ++level) {
    SCOPED_TRACE(level);
    plan = embroidery.PlanFor(level);
    std::map<int, int> shown;
    for (const auto& work : plan.earlier) {
      for (const RowShare& share : work.shares)
        EXPECT_TRUE(shown.emplace(share.row, share.to).second);
    }
    // What the plan shows as already sewn must be exactly what the previous levels added, each row
    // named once with its total so far. At the first level both maps are empty.
    EXPECT_EQ(shown, sewn);

    std::set<ThreadType> colours;
    int levelPoints = 0;
    for (const auto& work : plan.current) {
      colours.insert(work.type);
      int points = 0;
      for (const RowShare& share : work.shares) {
        EXPECT_EQ(plan.rows[share.row].colour, stage.stageColours.GetColor(work.type));
        // Swaps in the new total and hands back the old one, which is 0 for a row not yet begun. A
        // row cut as 0 to 95 and 95 to 195 passes; a gap or an overlap between the two fails.
        EXPECT_EQ(std::exchange(sewn[share.row], share.to), share.from);
        EXPECT_LT(share.from, share.to);
        points += share.to - share.from;
      }
      EXPECT_GE(points, 15) << NameOf(work.type);
      levelPoints += points;
    }
    EXPECT_EQ(colours, ColoursOf(stage._levels[level]));
    EXPECT_GE(levelPoints, 200);
  }
  // A row that no level touched reads as 0 here and fails, so nothing in the picture may be left
  // over.
  for (int row = 0; row < std::ssize(plan.rows); ++row) {
    EXPECT_EQ(sewn[row], plan.rows[row].PointCount());
  }
}

TEST_F(ClassicStagesTest, EachLevelSewsAVisiblePartInItsOwnColoursAndTheFifthFinishes) {
  std::set<std::string> pictures;
  for (const std::string& file : Resources::List("stages", ".json")) {
    SCOPED_TRACE(file);
    const std::string picture = JsonAsset::Load(file)["picture"].AsString();
    // The number of pictures seen so far is the stage's index, so this must come before the
    // insert, and the files must be listed in the order of the stages.
    const StageData& stage = Stages().at(pictures.size());
    ASSERT_TRUE(pictures.insert(Resources::Read(picture)).second);
    ExpectSharesCompleteThePicture(stage, Embroidery(picture, stage));
  }
}

TEST_F(ClassicStagesTest, APictureThatDisagreesWithItsStageIsRefusedByName) {
  const StageData stage = Stages().front();
  const std::string sweater = Resources::Read("embroideries/sweater.svg");
  // The shape goes in just before the closing tag, which makes it the last one drawn and puts it
  // on top of the sweater.
  const auto adding = [&](const std::string& shape) {
    return sweater.substr(0, sweater.rfind("</svg>")) + shape + "</svg>";
  };
  // Has to be a colour of the palette, or the covering rectangle would be refused for its colour
  // and not for what it hides.
  const std::string red = stage.stageColours.GetColor(ThreadType::sweater_red).ToHex();
  const std::pair<std::string, std::string> cases[] = {
      {sweater.substr(0, sweater.size() / 2), "line "},
      {adding("<circle r='9' fill='#123456'/>"), "#123456 is the colour of no thread"},
      {adding("<rect width='400' height='400' fill='" + red + "'/>"), "too little of #"},
  };
  // An absolute name stands in for a packaged one.
  const std::string file = dataDir.Path() / "picture.svg";
  for (const auto& [text, fault] : cases) {
    ASSERT_FALSE(WriteFileAtomically(file, text));
    EXPECT_THAT([&] { Embroidery(file, stage); },
                testing::ThrowsMessage<AssetError>(HasSubstr("picture.svg: " + fault)));
  }
}

}  // namespace
}  // namespace content
