/*
 * Drives the game through scripted play and shoots chosen moments onto a sheet. Each public
 * function covers one subject: it starts the game with stored values that lead to a screen,
 * presses buttons by name, waits, and shoots. The waits are part of the picture, since they decide
 * how far an animation has come. Helpers such as AutoSolve and ShootStory leave the game running
 * in the state they reached, and the next step builds on it.
 */
#include "contact_sheets/subjects.h"

#include "content/data/authored_data.h"
#include "game_services/common/constants.h"

namespace contact_sheets {
namespace {

using driver::Playground;
using driver::View;
using namespace game::Generic::Constants;

constexpr int kStages = 16;
constexpr int kGroups = 15;
constexpr int kLastLevel = kStages * game::kLevelsPerStage;
// Puts the player at the far end of both modes. Groups count from 0, hence kGroups - 1.
const engine::PrefValues kVeteran{{PlayerPrebs_currentLevel, kLastLevel - 1},
                                  {PlayerPrebs_ChallengeIndex, kGroups - 1},
                                  {PLAYERPREFS_RateClick, 0},
                                  {"Currency", "0.395-4"}};

/// Lets what is sliding or popping in arrive first.
void ShootSettled(Playground& game, Sheet& sheet, double seconds = 1) {
  game.Wait(seconds);
  sheet.Shoot();
}

void PressAndShoot(Playground& game, Sheet& sheet, std::string_view button) {
  game.Press(button);
  ShootSettled(game, sheet);
}

// Level numbers count from 1, so stage * kLevelsPerStage is the last level of a stage. This
// returns once the button is pressed, and callers do their own waiting or sewing.
void AutoSolve(Playground& game, int levelNumber) {
  game.StartClassic(levelNumber, {{PLAYERPREFS_RateClick, 0}});
  game.Press("autosolve_btn");
}

/// With the thread in the air, and another spool selected.
void ShootMoving(Playground& game, Sheet& sheet) {
  game.Wait(1);
  const View view = game.Look();
  // Four zeros are a spool with nothing on it. The level must have one, or the index below would
  // point past the last spool.
  const auto empty =
      std::ranges::find(view.spools, std::array<int, 4>{}, &driver::SpoolView::slots);
  game.player->Move(1, static_cast<int>(empty - view.spools.begin()));
  game.TapSpool(2);
  // Much shorter than the usual second, in which the thread would land.
  ShootSettled(game, sheet, 0.15);
}

void ShootSewing(Playground& game, Sheet& sheet) {
  game.Wait(2.5);
  // The finger stays down while the picture is taken, and the empty touch at the end lifts it, so
  // that it doesn't disturb the presses that follow.
  game.session->Touch({game.Look().spools.at(0).at});
  ShootSettled(game, sheet, 0.8);
  game.session->Touch({});
}

void ShootStory(Playground& game, Sheet& sheet, int stage) {
  AutoSolve(game, stage * game::kLevelsPerStage);
  game.player->SewAll();
  game.Press("Next");
  // The story comes up in its own time after Next, so this waits for its button and then a little
  // longer for it to settle.
  game.player->WaitUntil("a line", [](const View& view) { return view.Button("tapToContinue"); });
  ShootSettled(game, sheet, 0.6);
}

}  // namespace

void ShootClassicScreens(Playground& game, Sheet& sheet) {
  game.Launch();
  ShootSettled(game, sheet);
  game.player->EnterGame();
  ShootSettled(game, sheet);
  game.Launch();
  // A few frames catch the launch before it gets any further, where the shots above let it settle.
  game.session->RunFrames(3);
  sheet.Shoot();
  // Set before the launch that is to find no network, and reset after its shot so that the later
  // screens have one again.
  game.options.device.network = platform::NetworkReachability::NotReachable;
  game.Launch();
  ShootSettled(game, sheet);
  game.options.device.network.reset();

  game.StartClassic(24, {{"Currency", "0.115-4"}});
  ShootSettled(game, sheet);
  game.Press("later");
  ShootMoving(game, sheet);
  // The offer comes by itself during play, so its button is awaited before it is shot and pressed.
  game.player->WaitUntil("the offer", [](const View& view) { return view.Button("Flying_btn"); });
  ShootSettled(game, sheet, 6);
  PressAndShoot(game, sheet, "Flying_btn");
  game.Press("nnoThanks_button");
  game.Press("autosolve_btn");
  ShootSewing(game, sheet);
  game.player->SewAll();
  ShootSettled(game, sheet, 2);

  AutoSolve(game, 35);
  game.player->SewAll();
  ShootSettled(game, sheet, 2);
  ShootStory(game, sheet, 7);
}

void ShootMenus(Playground& game, Sheet& sheet) {
  game.StartAtHome({{PlayerPrebs_currentLevel, 6}, {"Currency", "0.1-3"}});
  ShootSettled(game, sheet);
  PressAndShoot(game, sheet, "Setting_btn");
  PressAndShoot(game, sheet, "languagePanelLoadBtn");
  // Starting again at home saves closing the panels opened above.
  game.StartAtHome();
  PressAndShoot(game, sheet, "collection_btn");
  PressAndShoot(game, sheet, "theamLoad_btn");
  // The second item costs more than the wallet holds.
  std::vector<driver::ButtonView> cells = game.Look().buttons;
  // With the other buttons gone, index 1 is the second item of the shop. at() throws if fewer than
  // two are there.
  std::erase_if(cells, [](const auto& button) { return button.name != "click_btn"; });
  game.session->Tap(cells.at(1).at);
  ShootSettled(game, sheet, 0.7);

  // Starts at the point in a group from which two solved levels bring up claim_btn: the first
  // solve leads back to Play_challenge_btn, the second to the prize.
  game.StartAtHome({{PlayerPrebs_currentLevel, 30},
                    {PlayerPrebs_ChallengeIndex, 4},
                    {PLAYERPREFS_ChallengeLevelIndex, 3}});
  ShootSettled(game, sheet);
  PressAndShoot(game, sheet, "challenege_btn");
  PressAndShoot(game, sheet, "Play_challenge_btn");
  game.Press("autosolve_btn");
  ShootSettled(game, sheet, 4.5);
  game.Press("Play_challenge_btn");
  game.Press("autosolve_btn");
  ShootSettled(game, sheet, 2);
  game.Press("claim_btn");
  ShootSettled(game, sheet, 2.8);
}

void ShootExtremes(Playground& game, Sheet& sheet) {
  game.StartAtHome();
  ShootSettled(game, sheet);
  game.StartAtHome(kVeteran);
  ShootSettled(game, sheet);
  PressAndShoot(game, sheet, "Stage_btn");
  game.Press("autosolve_btn");
  ShootSewing(game, sheet);
  // Both arguments count from 0, so this is the last level of the last group.
  game.StartChallenge(kGroups - 1, game::kLevelsPerStage - 1);
  ShootMoving(game, sheet);
}

void ShootEmbroideries(Playground& game, Sheet& sheet) {
  for (int stage = 1; stage <= kStages; ++stage) {
    AutoSolve(game, stage * game::kLevelsPerStage);
    game.player->SewAll();
    game.Wait(0.3);
    // Keeps the part of the screen between a tenth and about two thirds of its height. Each shot
    // uses the same band, as Sheet::Save sizes its cells by the first.
    sheet.Shoot(0.1f, 0.66f);
  }
}

void ShootStories(Playground& game, Sheet& sheet) {
  for (int stage = 1; stage <= kStages; ++stage) ShootStory(game, sheet, stage);
}

void ShootPrizes(Playground& game, Sheet& sheet) {
  for (int group = 0; group < kGroups; ++group) {
    game.StartChallenge(group, game::kLevelsPerStage - 1);
    game.Press("autosolve_btn");
    game.Wait(5);
    // Each group gives two shots, before and after the claim. The sheet's six columns are an even
    // number, so a pair stays side by side in one row.
    sheet.Shoot(0.12f, 0.84f);
    game.Press("claim_btn");
    game.Wait(3);
    sheet.Shoot(0.12f, 0.84f);
  }
}

void ShootCollection(Playground& game, Sheet& sheet) {
  game.Launch();
  const game::CollectionData items = content::TheAuthoredData().clasic_collectionData;
  const int themes = static_cast<int>(items.themeData.size());
  // Goes through the themes twice, first in classic levels and then in challenges, while the
  // spools cycle at their own pace. With eight themes, i = 10 shows theme 2 in group 2 * (10 - 8)
  // = 4. The last group asked for is 2 * (themes - 1), so a ninth theme would go past kGroups - 1.
  for (int i = 0; i < 2 * themes; ++i) {
    const engine::PrefValues look{
        {PLAYERPREFS_SelectedSpoolIndex, i % static_cast<int>(items.spoolData.size())},
        {PLAYERPREFS_SelectedThemeIndex, i % themes},
        {PLAYERPREFS_RateClick, 0}};
    i < themes ? game.StartClassic(3 + 9 * i, look)
               : game.StartChallenge(2 * (i - themes), 3, look);
    ShootSettled(game, sheet);
  }
}

void ShootShowcase(Playground& game, Sheet& sheet) {
  game.StartAtHome(kVeteran);
  ShootSettled(game, sheet);
  game.StartClassic(45);
  ShootMoving(game, sheet);
  // Lets the thread that ShootMoving left in the air come down before the level is solved.
  game.Wait(2);
  game.Press("autosolve_btn");
  ShootSewing(game, sheet);
  // The fourth and last shot, which fills the single row of this sheet's four columns.
  ShootStory(game, sheet, 7);
}

}  // namespace contact_sheets
