/*
 * Moves the game between its states and turns the stored progress into the numbers that screens
 * show. SwitchScene makes a change in three steps: it replaces the template's instance, reports
 * the start to analytics and then records the state. Panels are opened separately through
 * LoadPanel. The stage and level numbers are worked out from Progress at each call, so no copy has
 * to be kept up to date.
 */
#include "gameplay/flow/purlmoor_manager.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"
#include "game_services/common/general_manager.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/progress.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {
namespace {

using namespace engine;
using namespace Generic::Constants;
using Layer = LoadPanel::panelParentType;

constexpr char kFirstPlayKey[] = "FirstPlay";
/// In the order of SceneEnum.
constexpr const char* kTemplates[] = {Scene_metaRoom, Scene_stitch, Scene_metaRoom, Scene_Challenge,
                                      Scene_metaRoom};

}  // namespace

void PurlmoorManager::OnStart() {
  // Only the key's presence counts, so the 0 stored below is enough to make the next start open
  // the home screen.
  if (Prefs::HasKey(kFirstPlayKey)) {
    loadPanel->LoadPrfabFormResources(Panel_Home, Layer::normal);
    SwitchScene(SceneEnum::Home_scene);
  } else {
    Prefs::SetInt(kFirstPlayKey, 0);
    SwitchScene(SceneEnum::Classic_scene);
    loadPanel->LoadPrfabFormResources(Panel_GamePlay, Layer::normal);
  }
}

void PurlmoorManager::SwitchScene(SceneEnum state) {
  const auto index = static_cast<size_t>(state);
  // A state without a template changes nothing: the old instance and currentScene both stay.
  if (index >= std::size(kTemplates)) return;
  LoadPrfabFormResources(kTemplates[index]);
  CallFirebaseAndGA_Events(state);
  // Set last, so IsIn still answers for the previous state while the new template is being
  // instantiated.
  currentScene = state;
}

void PurlmoorManager::LoadPrfabFormResources(const std::string& name) {
  if (currentLoadScene) currentLoadScene->Destroy();
  currentLoadScene = Instantiate(Templates::Load(name));
}

void PurlmoorManager::LoadHome() {
  if (currentLoadScene) currentLoadScene->Destroy();
  LoadPanel::Instance().LoadPrfabFormResources(Panel_Home, Layer::normal);
  SwitchScene(SceneEnum::Home_scene);
}

int PurlmoorManager::GetClassicLevelProgress() { return Progress::ClassicLevel() + 1; }
// With five levels to a stage, the stored index 7 is level 3 of stage 2: 7 / 5 + 1 and 7 % 5 + 1.
int PurlmoorManager::GetStageNumber() { return Progress::ClassicLevel() / kLevelsPerStage + 1; }
int PurlmoorManager::GetStageProgress() { return Progress::ClassicLevel() % kLevelsPerStage + 1; }
int PurlmoorManager::GetChallengeIndex() { return Progress::ChallengeGroup(); }
int PurlmoorManager::GetChallengeProgress() { return Progress::ChallengeLevel(); }
// In group 2 with 3 levels won, the level to play is 2 * 5 + 3 + 1 = 14.
int PurlmoorManager::GetChallengeLevelNumber() {
  return GetChallengeIndex() * kLevelsPerStage + GetChallengeProgress() + 1;
}

bool PurlmoorManager::CheckForInternetCheck() {
  if (!GeneralManager::CheckInternetConnection()) {
    loadPanel->LoadPrfabFormResources(Panel_noInternet, Layer::top);
  }
  return GeneralManager::CheckInternetConnection();
}

void PurlmoorManager::CheckForRatePopUP() {
  // Every fifth stage asks, but only in every other run of six stages.
  constexpr int kEvery = 5;
  constexpr int kRunLength = 6;
  const int stage = GetStageNumber();
  if (stage < kEvery) return;
  // Place runs from 1 to 5. Stage 5 is in run 0 and asks, stage 10 is in run 1 and doesn't, stage
  // 15 is in run 2 and asks again.
  const int place = (stage - 1) % kEvery + 1;
  const int run = stage / kRunLength;
  Debug::Log(fmt::format(" -- {} -- {}", run, place));
  if (run % 2 == 0 && place == kEvery && !Prefs::HasKey(PLAYERPREFS_RateClick)) {
    loadPanel->LoadPrfabFormResources(Panel_RateUs, Layer::top);
  }
}

void PurlmoorManager::CallFirebaseAndGA_Events(SceneEnum state) {
  const Handle<BVSDKManager> sdk = BVSDKManager::INSTANCE();
  if (state == SceneEnum::Challenge_scene) {
    sdk->LogEvent(EVENT_CHALLENGE_MODE_STARTED);
    // The group counts from 0 and the classic stage from 1, so < here and <= below both cover the
    // first seven.
    if (GetChallengeIndex() < kTrackedStages && GetChallengeProgress() == 0) {
      sdk->LogEvent(fmt::format(EVENT_CHALLENGE_STAGE_START, GetChallengeIndex() + 1));
    }
  } else if (state == SceneEnum::Classic_scene) {
    sdk->LogEvent(EVENT_CLASSIC_MODE_STARTED);
    if (GetStageNumber() <= kTrackedStages && GetStageProgress() == 1) {
      sdk->LogEvent(fmt::format(EVENT_CLASSIC_STAGE_START, GetStageNumber()));
    }
  }
}

}  // namespace game
