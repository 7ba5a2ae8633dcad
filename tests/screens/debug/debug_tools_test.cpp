/*
 * Tests the hidden debug tools: a long hold in a corner that shows a button and lends coins, the
 * jump to a chosen level, and a popup opened by touching with three fingers. The helpers act
 * through touches and typed text, and the tests then read the stored progress or the screen.
 * Positions that the data doesn't hold must be refused without changing the progress.
 */
#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/ui/graphics/text.h"
#include "game_services/audio/audio_player.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/data/data_holder.h"
#include "harness/game_test.h"

namespace game {
namespace {

using namespace engine;

class DebugToolsTest : public harness::GameTest {
 protected:
  void HoldCorner(double seconds) {
    session->Touch({{8, 8}});
    Wait(seconds);
    session->Touch({});
  }

  void TouchWith(int fingers) {
    // All the fingers share one point, as only their number matters.
    session->Touch(std::vector<driver::Point>(fingers, {270, 120}));
    session->Touch({});
  }

  void Enter(const char* field, const std::string& text) {
    Press(field);
    // The backspaces clear what an earlier entry left; without them the new digits would be added
    // to the old ones.
    session->Type("\b\b\b\b\b\b\b\b\b\b\b\b" + text);
  }

  void Jump(const char* stage, const char* level) {
    Enter("input_stage", stage);
    Enter("input_subStage", level);
    Press("setValue_btn");
  }

  static std::string Coins() { return CurrencyHandler::Instance().CurrencyText->text; }
  static int Stages() { return static_cast<int>(DataHolder::Instance().claasic_stages.size()); }
};

TEST_F(DebugToolsTest, OnlyAFullHoldShowsTheButtonAndLendsTheCoins) {
  StartAtHome({{"Currency", "0.5-3"}});
  HoldCorner(9.8);
  Wait(1);
  EXPECT_FALSE(Look().Button("debug_btn"));
  // 25 seconds would have room for two full holds, yet it must count once: the button stays and
  // the 500 coins grow by 10000. The next full hold takes both back.
  HoldCorner(25);
  EXPECT_TRUE(Look().Button("debug_btn"));
  EXPECT_EQ(Coins(), "10.5K");
  HoldCorner(10.1);
  EXPECT_FALSE(Look().Button("debug_btn"));
  EXPECT_EQ(Coins(), "500");
}

TEST_F(DebugToolsTest, AJumpRestartsTheGameWithItsWalletLanguageAndMusic) {
  StartAtHome({{"currentLanguageID", 8}});
  HoldCorner(10.1);
  Press("debug_btn");
  // Stages and their levels count from 0 here.
  const std::string pastTheLast = std::to_string(Stages());
  // The last case is about overflow: at five levels a stage, 858993460 * 5 is 4294967300, which 32
  // bits would wrap to 4, a valid position.
  for (const auto& [stage, level] : {std::pair<std::string, std::string>{pastTheLast, "0"},
                                     {"0", "-1"},
                                     {"", "1"},
                                     {"858993460", "0"}}) {
    Jump(stage.c_str(), level.c_str());
    EXPECT_EQ(Prefs::GetInt("PlayerPrebs_currentLevel"), 0) << stage << " " << level;
  }
  Jump(std::to_string(Stages() - 1).c_str(), "4");
  player->EnterGame();
  Wait(0.5);
  const std::string lastLevel = fmt::format("Nivel {}", Stages() * kLevelsPerStage);
  EXPECT_THAT(Look().texts, testing::IsSupersetOf({lastLevel, std::string("10K")}));
  // The restart must not leave a second player running beside the first.
  EXPECT_EQ(GameObject::FindComponents<AudioPlayer>().size(), 1u);
  // The hold works afresh after the restart and lends another 10000 on top of those kept.
  HoldCorner(10.1);
  EXPECT_TRUE(Look().HasText("20K"));
}

TEST_F(DebugToolsTest, AChallengePositionOutsideTheDataIsRefused) {
  StartAtHome();
  HoldCorner(10.1);
  for (const char* button : {"debug_btn", "dropdown", "Option 1"}) Press(button);
  // Groups run from 0 to 14 and levels from 0 to 4, so each pair is one step outside.
  for (const auto& [group, level] : {std::pair{"15", "0"}, {"-1", "0"}, {"1", "5"}, {"1", "-1"}}) {
    Jump(group, level);
    EXPECT_EQ(Prefs::GetInt("ChallengeIndex"), 0) << group << " " << level;
  }
  Jump("14", "4");
  EXPECT_EQ(Prefs::GetInt("ChallengeIndex"), 14);
  EXPECT_EQ(Prefs::GetInt("challengeLevelIndex"), 4);
}

TEST_F(DebugToolsTest, ThreeFingersShowTheLevelPopupAndFourHideIt) {
  StartClassic(5);
  EXPECT_FALSE(Look().Button("debugBtn"));
  TouchWith(3);
  Press("debugBtn");
  // This popup counts stages from 1, so this is one past the last.
  Enter("stage", std::to_string(Stages() + 1));
  Enter("level", "1");
  Press("load");
  EXPECT_TRUE(log.Contains("Enter Valid input"));

  Enter("stage", "1");
  // Accepted although a stage has only five levels, and it opens Level 6.
  Enter("level", "6");
  Press("load");
  EXPECT_TRUE(Look().HasText("Level 6"));
  EXPECT_FALSE(Look().Button("load"));
  TouchWith(4);
  EXPECT_FALSE(Look().Button("debugBtn"));
}

}  // namespace
}  // namespace game
