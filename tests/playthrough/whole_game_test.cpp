/*
 * Plays each mode from its first level to two wins past its last, through the same buttons that a
 * player would press. Each round waits for the expected level, checks its layout, wins it and,
 * after the last level of a stage or group, goes through the story or the prize. The closing
 * checks compare the stored progress with two wins into the second time round.
 */
#include <fmt/format.h>

#include "content/data/authored_data.h"
#include "engine/ui/inspection.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/data/progress.h"
#include "harness/game_test.h"

namespace game {
namespace {

using testing::IsEmpty;

class WholeGameTest : public harness::GameTest {
 protected:
  void ExpectLevelOnScreen(int number) {
    player->WaitUntil(fmt::format("level {}", number), [&](const driver::View& view) {
      return !view.spools.empty() && view.HasText(fmt::format("Level {}", number));
    });
    EXPECT_THAT(engine::LayoutProblems(), IsEmpty()) << "in level " << number;
  }
};

TEST_F(WholeGameTest, EveryClassicLevelAndStoryAndOnPastTheEnd) {
  Start();
  const int classicLevels = content::TheAuthoredData().ClassicLevelCount();
  for (int won = 0; won < classicLevels + 2; ++won) {
    // The level number wraps: with 10 levels, the win count 9 expects level 10, and the count 10
    // expects level 1 again.
    ExpectLevelOnScreen(won % classicLevels + 1);
    player->WinClassicLevel();
    if ((won + 1) % kLevelsPerStage != 0) continue;
    ASSERT_EQ(Look().state, "Classic_meta_scene");
    player->WatchStory();
    Press("Stage_btn");
  }
  EXPECT_EQ(Progress::ClassicLevel(), 2);
  // Each win pays 50 coins, the two after the wrap included.
  EXPECT_EQ(CurrencyHandler::Instance().Currency(), IdleCurrency(50 * (classicLevels + 2)));
  EXPECT_THAT(UnexpectedErrors(), IsEmpty());
}

TEST_F(WholeGameTest, EveryChallengeLevelAndPrizeAndOnPastTheEnd) {
  StartChallenge(0, 0);
  const int challengeLevels = content::TheAuthoredData().ChallengeGroupCount() * kLevelsPerStage;
  for (int won = 0; won < challengeLevels + 2; ++won) {
    ExpectLevelOnScreen(won % challengeLevels + 1);
    player->SolveLevel();
    if ((won + 1) % kLevelsPerStage == 0) {
      Press("claim_btn");
      ASSERT_EQ(Look().state, "Challenge_meta_scene");
      Wait(4);
      Press("challenege_btn");
    }
    // The prize leads by way of the meta scene to the challenge screen, so both paths meet at this
    // button.
    Press("Play_challenge_btn");
  }
  EXPECT_EQ(Progress::ChallengeGroup(), 0);
  EXPECT_EQ(Progress::ChallengeLevel(), 2);
  EXPECT_THAT(UnexpectedErrors(), IsEmpty());
}

}  // namespace
}  // namespace game
