/*
 * Plays single levels through the harness and checks which spools take a tap, what is added at
 * certain levels and when the pointing hands appear. A test starts a level, acts by touches and
 * waits, then calls Look() again for the state after them. Hands are found by object name, so a
 * missing object means that no hint is shown.
 */
#include "content/data/authored_data.h"
#include "engine/storage/prefs.h"
#include "gameplay/control/game_manager.h"
#include "harness/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class LevelsTest : public harness::GameTest {
 protected:
  std::vector<int> TappableSpools() const {
    std::vector<int> indices;
    const driver::View view = Look();
    for (int i = 0; i < std::ssize(view.spools); ++i) {
      if (view.spools[i].tappable) indices.push_back(i);
    }
    return indices;
  }
};

TEST_F(LevelsTest, TheTutorialAllowsOnlyTheSpoolUnderItsHand) {
  StartClassic(2);
  EXPECT_THAT(TappableSpools(), ElementsAre(0));
  EXPECT_NE(engine::GameObject::Find("hand1"), nullptr);
  TapSpool(0);
  // A tap beside the spools ends a selection in an ordinary level; during the tutorial it must
  // not.
  session->Tap({8, 480});
  EXPECT_TRUE(Look().spools[0].selected);
  EXPECT_THAT(TappableSpools(), ElementsAre(2));

  // The fourth step points at a spool that is still moving, and has to wait for it.
  TapSpool(2);
  TapSpool(1);
  EXPECT_THAT(TappableSpools(), ElementsAre());
  Wait(1);
  EXPECT_THAT(TappableSpools(), ElementsAre(0));
  TapSpool(0);
  Wait(1);
  EXPECT_THAT(TappableSpools(), ElementsAre(0, 1, 2));
  EXPECT_EQ(engine::GameObject::Find("hand2"), nullptr);
}

TEST_F(LevelsTest, ExtrasArriveWithProgress) {
  // Levels 21, 46 and 71 lie 25 apart, and the middle one must show no prompt.
  const struct {
    int level;
    bool extraSpool, flyingOffer, ratePrompt;
  } cases[] = {{3, false, false, false}, {4, false, true, false},  {5, true, false, false},
               {21, true, false, true},  {46, true, false, false}, {71, true, false, true}};
  for (const auto& [level, extraSpool, flyingOffer, ratePrompt] : cases) {
    StartClassic(level);
    EXPECT_EQ(Look().spools.back().locked, extraSpool) << level;
    EXPECT_EQ(Look().HasScreen("FlyingSpoolPanel"), flyingOffer) << level;
    EXPECT_EQ(Look().HasScreen("RateUs"), ratePrompt) << level;
  }
}

TEST_F(LevelsTest, AHandPointsOutTheExtraSpoolAfterAWhileWithoutBeingInTheWay) {
  const auto hinted = [] { return engine::GameObject::Find("ExtraSpoolHand") != nullptr; };
  StartClassic(5);
  // The waits add up: no hand at 40 seconds, but one at 46.
  Wait(40);
  EXPECT_FALSE(hinted());
  Wait(6);
  EXPECT_TRUE(hinted());
  session->Tap(Look().spools.back().at);
  EXPECT_FALSE(Look().spools.back().locked);
  EXPECT_FALSE(hinted());
}

TEST_F(LevelsTest, StoredIndicesOutsideTheDataReadAsZero) {
  StartAtHome();
  const int pastTheLastLevel = content::TheAuthoredData().ClassicLevelCount();
  // Just below the range, just past it, and the value that overflows if one is added before the
  // range is checked.
  for (const int index : {-1, pastTheLastLevel, std::numeric_limits<int>::max()}) {
    StartClassic(1, {{"PlayerPrebs_currentLevel", index},
                     {"selectedSpoolIndex", index},
                     {"selectedThemeIndex", index},
                     {"ChallengeIndex", index},
                     {"challengeLevelIndex", index}});
    EXPECT_TRUE(Look().HasText("Level 1")) << index;
  }
}

TEST_F(LevelsTest, AnIdlePlayerIsShownTheFirstUnsewnBall) {
  const auto hinted = [] { return engine::GameObject::Find("_hand") != nullptr; };
  StartClassic(3);
  player->SolveLevel();
  Wait(1.5 + 3.7);
  EXPECT_FALSE(hinted());
  Wait(0.5);
  EXPECT_TRUE(hinted());

  // The touch is held for 5 seconds and keeps the hand away throughout. Spool 0 is sewn by then,
  // so the next hint is expected on spool 1.
  session->Touch({Look().spools[0].at});
  Wait(5);
  EXPECT_FALSE(hinted());
  session->Touch({});
  Wait(4.1);
  const auto hintedRoll = GameManager::Instance()._currentHandEnableRoll;
  EXPECT_EQ(static_cast<int>(hintedRoll->RetunThreadType()), Look().spools[1].slots[0]);
}

}  // namespace
}  // namespace game
