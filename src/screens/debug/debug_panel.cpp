/*
 * Toggles a developer's button by a long press and lets its panel set the stored level. The
 * pointer triggers start and stop a countdown that OnUpdate runs down; when it ends, the button
 * appears with some coins or disappears with them. Setting a value checks and stores the position,
 * then loads the gameplay scene, which has to come after the store.
 */
#include "screens/debug/debug_panel.h"

#include "engine/core/debug.h"
#include "engine/core/parse_number.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game_services/common/constants.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "screens/debug/classic_index.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLentCoins = 10000;
constexpr int kClassicOption = 0;
constexpr int kChallengeOption = 1;

bool StoreClassicPosition(int stage, int level) {
  const std::optional<int> index = ClassicIndexOf(stage, level);
  if (index) Progress::SetClassicLevel(*index);
  return index.has_value();
}

// Both numbers are checked before either is stored, so a bad level leaves the stored group as it
// was. Unlike a classic level, one past the end doesn't run on into the next group.
bool StoreChallengePosition(int group, int level) {
  if (group < 0 || group >= DataHolder::Instance().ChallengeGroupCount()) return false;
  if (level < 0 || level >= kLevelsPerStage) return false;
  Progress::SetChallengeGroup(group);
  Progress::SetChallengeLevel(level);
  return true;
}

}  // namespace

void DebugPanel::OnPointerDownTrigger() {
  Debug::Log("Pointer Down");
  pointerDown = true;
  // Each press starts from the full time, so short presses don't add up.
  _tempTime = timeVal;
}

void DebugPanel::OnPointerUpTrigger() {
  Debug::Log("Pointer up");
  // A release before the time is up cancels the hold, as OnUpdate then returns at once.
  pointerDown = false;
}

void DebugPanel::OnSetValueButtonClicked() {
  const std::optional<int> stage = ParseNumber<int>(input_stage->text);
  const std::optional<int> level = ParseNumber<int>(input_subStage->text);
  if (!stage || !level) return;
  const int option = dropdown->Value();
  if (option == kClassicOption && !StoreClassicPosition(*stage, *level)) return;
  if (option == kChallengeOption && !StoreChallengePosition(*stage, *level)) return;
  Debug::Log("dropdown value" + std::to_string(option));
  Scenes::Load(Generic::Constants::SceneName_gamePlay);
}

void DebugPanel::OnStart() {
  // The button must start hidden: its visibility decides whether a hold lends or takes back, and
  // the first should lend.
  debug_btn->Owner().SetActive(false);
  debugpanel->SetActive(false);
  input_stage->text.clear();
  input_subStage->text.clear();
  debug_btn->onClick.Add(*this, &DebugPanel::OnDebugButtonClicked);
  setValue_btn->onClick.Add(*this, &DebugPanel::OnSetValueButtonClicked);
  close_btn->onClick.Add(*this, &DebugPanel::OnCloseButtonClicked);
}

void DebugPanel::OnUpdate() {
  if (!pointerDown) return;
  _tempTime -= Time::Delta();
  if (_tempTime > 0) return;

  // Ends the countdown though the finger may still be down. Otherwise the button would toggle
  // again on every following frame.
  pointerDown = false;
  debugpanel->SetActive(false);
  // The visibility is the only record of the loan: the first hold shows the button and adds 10000
  // coins, the second hides it and subtracts 10000.
  const bool show = !debug_btn->Owner().ActiveSelf();
  debug_btn->Owner().SetActive(show);
  if (show) {
    CurrencyHandler::Instance().AddCurrency(kLentCoins);
  } else {
    CurrencyHandler::Instance().SubCurrency(kLentCoins);
  }
}

}  // namespace game
