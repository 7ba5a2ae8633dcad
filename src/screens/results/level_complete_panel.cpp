/*
 * Shows the result of a finished level, pays its coins and moves the player on. Init wires both
 * buttons to Pay, draws a word of praise and shows the progress through the stage. The plain
 * button pays directly, while the offer pays the larger sum from the callback that it hands to
 * DisplayRV. Pay starts the coin effect and, after a delay, LoadNewStage opens the next level or
 * the meta scene.
 */
#include "screens/results/level_complete_panel.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/levels/level_manager.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

using namespace engine;
using namespace Generic;

namespace {

constexpr float kFinishedAbovePercent = 95;
/// Time for the coins to reach the wallet.
constexpr float kLeaveDelay = 0.8f;

// Stage numbers count from one and the list from zero, so stage 1 reads entry 0.
int LevelsInStage() {
  const auto& stages = DataHolder::Instance().claasic_stages;
  return static_cast<int>(stages.at(PurlmoorManager::GetStageNumber() - 1)._levels.size());
}

}  // namespace

void LevelCompletePanel::Init() {
  levelCompletePanel->SetActive(true);
  Bind(*Next, [this] { Pay(kCoins); });
  Bind(*RvEarningButton, [this] {
    BVSDKManager::INSTANCE()->DisplayRV("extra_money", [this] { Pay(kOfferCoins); });
  });
  StitchImage->Owner().SetActive(false);
  MoneyParticle->SetActive(false);

  // Drawn before the colour and the text, which both look it up; a later refresh of the text keeps
  // the same word.
  randomIndex = Random::Range(0, static_cast<int>(sprites.size()));
  awsome_text->color = sprite_text.at(randomIndex).color;
  FollowLanguage();
  UpdatePanelText();
  ShowStageProgress();
}

void LevelCompletePanel::UpdatePanelText() {
  if (!awsome_text->IsActiveAndEnabled()) return;
  awsome_text->text = Translated(sprite_text.at(randomIndex).text_key);
}

void LevelCompletePanel::LoadNewStage() {
  LevelManager& levels = *GameManager::Instance()._levelManager;
  if (PurlmoorManager::GetStageProgress() < LevelsInStage()) {
    levels.LoadNextLevel();
  } else {
    Prefs::SetInt(Constants::PlayerPrebs_currentRoomIndex, PurlmoorManager::GetStageNumber() + 1);
    levels.LoadMetaScene();
    LoadPanel::Instance().ClosePrefab(Constants::Panel_GamePlay);
  }
  Close();
}

void LevelCompletePanel::ShowStageProgress() {
  // The stored level has not advanced yet, so this is the finished level's place in its stage.
  const float percent =
      static_cast<float>(PurlmoorManager::GetStageProgress()) / LevelsInStage() * 100;
  // 3 of 8 levels give 37.5 and show "38%"; 8 of 8 give 100 and swap the number for the image and
  // rays.
  const bool isFinished = percent > kFinishedAbovePercent;
  percent_text->text = fmt::format("{}%", std::lround(percent));
  percent_text->Owner().SetActive(!isFinished);
  awsome_image->SetActive(isFinished);
  rays->SetActive(isFinished);
}

void LevelCompletePanel::Pay(int coins) {
  CurrencyHandler::Instance().AddCurrency(coins);
  MoneyParticle->SetActive(true);
  // Both buttons stay off during the delay, or another press would pay again.
  Next->SetInteractable(false);
  RvEarningButton->SetInteractable(false);
  Invoke([this] { LoadNewStage(); }, kLeaveDelay);
}

}  // namespace game
