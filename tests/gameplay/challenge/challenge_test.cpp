/*
 * Deals challenge levels, checks the rules that refuse impossible shapes, and plays levels through
 * the harness. Moves and button presses go in through the player, and the state comes back as
 * spool views from Look, apart from one test that sets the board directly. Progress holds the
 * group and level that a win moves on.
 */
#include "gameplay/challenge/challenge_rules.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/data/progress.h"
#include "harness/game_test.h"

namespace game {
namespace {

using ChallengeTest = harness::GameTest;
using testing::HasSubstr;

TEST_F(ChallengeTest, NoDealLeavesASpoolSorted) {
  StartChallenge(0, 0);
  // With two colours, one deal in eight would.
  for (int deal = 0; deal < 200; ++deal) {
    const Levels level =
        ChallengeManager::Instance().GenerateLevel({ThreadType::Colour_1, ThreadType::Colour_2}, 3);
    for (const int k : {0, 1}) {
      ASSERT_TRUE(IsFull(SlotsOf(level._reelData[k])));
      ASSERT_FALSE(IsUniform(SlotsOf(level._reelData[k])));
    }
    ASSERT_TRUE(IsEmpty(SlotsOf(level._reelData.at(2))));
  }
}

TEST(ChallengeRules, ShapesThatCouldNotBeDealtOrSolvedAreRefused) {
  // Four entries, but `none` does not count and Colour_2 appears twice, which leaves two usable
  // colours.
  const ColorData palette{
      {{ThreadType::none}, {ThreadType::Colour_1}, {ThreadType::Colour_2}, {ThreadType::Colour_2}}};
  // The fields are the number of spools, how many stay empty, and how many are caged. Five spools
  // with two empty need 5 - 2 = 3 colours. With three spools and one empty, 4 caged is refused
  // while 3 is accepted below.
  const std::pair<ChallengeLevel, const char*> cases[] = {
      {{ReelPosType::two, 0}, "no empty spool"},
      {{ReelPosType::two, 1}, "at least 2 colours"},
      {{ReelPosType::five, 2}, "needs 3 colours and the palette has 2"},
      {{ReelPosType::three, 1, 4}, "can be caged"}};
  for (const auto& [shape, fault] : cases)
    EXPECT_THAT(FindFault(shape, palette).value_or(""), HasSubstr(fault));
  EXPECT_FALSE(FindFault({ReelPosType::three, 1, 3}, palette));
}

TEST_F(ChallengeTest, CagesOpenAsTheyAreUncoveredAndARestartKeepsTheDeal) {
  StartChallenge(14, 4);
  Wait(0.5);
  const std::vector<driver::SpoolView> dealt = Look().spools;
  ASSERT_EQ(dealt.size(), 15u);
  // Picks the first spool with three caged threads. The deal must contain one, as the search would
  // otherwise return 15, past the last spool.
  const int source =
      static_cast<int>(std::ranges::find(dealt, 3, &driver::SpoolView::caged) - dealt.begin());
  player->Move(source, 13);
  Wait(0.6);
  const int uncovered = Look().spools[source].caged;
  EXPECT_LT(uncovered, 3);
  Press("undo_btn");
  Wait(0.6);
  // Undo takes the move back but does not close a cage that has opened.
  EXPECT_EQ(Look().spools[source].caged, uncovered);

  // This button restarts the level, and both the threads and the cages must match the first deal.
  Press("suffle_btn");
  const std::vector<driver::SpoolView> again = Look().spools;
  for (size_t k = 0; k < dealt.size(); ++k) {
    EXPECT_EQ(again[k].slots, dealt[k].slots);
    EXPECT_EQ(again[k].caged, dealt[k].caged);
  }
}

TEST_F(ChallengeTest, TwoMovesThatEndTogetherWinOneLevel) {
  StartChallenge(0, 0);
  using enum ThreadType;
  // Each colour is split three and one, so one move per colour finishes the board. The loop below
  // reads a row for every spool, so the level may have at most five.
  const Slots board[] = {
      {Colour_1, Colour_1, Colour_1}, {Colour_1}, {Colour_2, Colour_2, Colour_2}, {Colour_2}, {}};
  GameManager& manager = GameManager::Instance();
  const ThreadRolls& rolls = manager.CurrentLevel()->_currentThreadRolls;
  for (size_t k = 0; k < rolls.size(); ++k) rolls[k]->SetSlots(board[k]);
  // Both moves start with no frame between them and so end together. Counting the win twice would
  // leave the level at 2.
  manager.InitGameLogic(*rolls[1], *rolls[0]);
  manager.InitGameLogic(*rolls[3], *rolls[2]);
  Wait(3);
  EXPECT_TRUE(Look().HasScreen("Challenge_Progress_panel"));
  EXPECT_EQ(Progress::ChallengeLevel(), 1);
}

TEST_F(ChallengeTest, TheLastLevelOfTheLastGroupWrapsToTheFirst) {
  StartChallenge(14, 4);
  Press("autosolve_btn");
  // Solving opens the cages at once, before the first move has been waited for.
  for (const driver::SpoolView& spool : Look().spools) EXPECT_EQ(spool.caged, 0);
  player->WaitForScreen("Challenge_Complete_panel");
  EXPECT_FALSE(Look().HasScreen("GamePlayScene_panel"));
  EXPECT_EQ(Progress::ChallengeGroup(), 0);
  EXPECT_EQ(Progress::ChallengeLevel(), 0);
}

}  // namespace
}  // namespace game
