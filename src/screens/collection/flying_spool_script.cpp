/*
 * Offers the first spool in the list that is neither a default nor owned. Init prepares the offer
 * and starts Fly, which waits, moves the balloon along a path and closes the screen when the
 * flight ends. A tap on the balloon swaps it for the offer panel, from which Unlock grants the
 * spool through a reward.
 */
#include "screens/collection/flying_spool_script.h"

#include "engine/core/random.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/panels/effects_util.h"
#include "monetisation/game_glue/bvsdk_manager.h"
#include "screens/collection/collection_shop.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSecondsBeforeFlight = 15;

bool CanBeOffered(const ItemDefaultData& spool) {
  return spool.state != Generic::EnumClass::CurrentState::default_case && !spool.AlreadyBuy();
}

// The settings handle may be empty, which counts as folded in.
bool SettingsAreOut() {
  const SettingController* settings = AudioManager::Instance().setting.Get();
  return settings && settings->Setting_panel->ActiveSelf();
}

}  // namespace

void FlyingSpoolScript::Init() {
  Bind(*Flying_btn, [this] { Catch(); });
  EffectsUtil::BindButton(*unlock_button, *this, &FlyingSpoolScript::Unlock);
  Bind(*nnoThanks_button, [this] { Close(); });
  Flying_btn->Owner().SetActive(false);
  selection_panel->SetActive(false);

  const auto& spools = CollectionShop::Items(CollectionType::spool);
  const auto offered = std::ranges::find_if(spools, CanBeOffered);
  // Leaves before the iterator is dereferenced. The balloon and the panel were hidden above, so
  // neither is seen.
  if (offered == spools.end()) return;
  item = *offered;
  // The distance from the start is the index that Grant expects: the third spool gives 2.
  index_ = static_cast<int>(offered - spools.begin());
  spoolImage->sprite = SpoolImage_inPanel->sprite = item.image;
  StartRoutine(Fly());
}

Routine FlyingSpoolScript::Fly() {
  co_await Seconds(kSecondsBeforeFlight);
  std::vector<Vec3> points;
  for (const auto& point : Random::Range(0, 2) == 1 ? path1 : path2) {
    points.push_back(point->Position());
  }
  GameObject& balloon = Flying_btn->Owner();
  // The balloon is placed before it is shown, or it could appear for a moment where it last stood.
  balloon.SetPosition(points.front());
  balloon.SetActive(true);

  // A restart cancels every tween, which must not leave the spool hanging over the level.
  const TweenId flight = Tween::MoveAlong(balloon, BezierPath(points), moveTime).Id();
  while (Tween::IsRunning(flight)) {
    // The flight keeps to the top bar, where the settings fold out: it must not catch their taps.
    balloon.SetActive(!selection_panel->ActiveSelf() && !SettingsAreOut());
    co_await NextFrame();
  }
  Close();
}

void FlyingSpoolScript::Catch() {
  // Fly's loop sets the balloon's visibility again on each frame. It stays hidden after this
  // because the loop also checks that selection_panel is inactive.
  Flying_btn->Owner().SetActive(false);
  selection_panel->SetActive(true);
}

void FlyingSpoolScript::Unlock() {
  BVSDKManager::INSTANCE()->DisplayRV("spool_flying_rv", [this] {
    AudioManager::Instance().OnButton_Play();
    CollectionShop::Grant(CollectionType::spool, index_);
    Close();
  });
}

}  // namespace game
