/*
 * Keeps the widget and the manager in one record of the app's state, where the static Instance
 * methods find them, and passes clicks and hiding on to the current ad if there is one.
 */
#include "monetisation/crosspromo/square/tenvora_cross_promo.h"

#include "engine/core/app_state.h"
#include "monetisation/crosspromo/square/embedded_square.h"

namespace game {

using namespace engine;

namespace {

// A component that wakes later replaces the earlier one of its kind.
struct Instances {
  Handle<TenvoraCrossPromo> widget;
  Handle<TenvoraCrossPromoManager> manager;
};

}  // namespace

TenvoraCrossPromo* TenvoraCrossPromo::Instance() { return AppState<Instances>().widget.Get(); }

void TenvoraCrossPromo::OnWake() { AppState<Instances>().widget = this; }

void TenvoraCrossPromo::OnPlayButtonClick() {
  if (currentAd) currentAd->Click();
}

void TenvoraCrossPromo::HideAd() {
  if (currentAd) currentAd->Hide();
}

TenvoraCrossPromoManager* TenvoraCrossPromoManager::Instance() {
  return AppState<Instances>().manager.Get();
}

void TenvoraCrossPromoManager::OnWake() { AppState<Instances>().manager = this; }

}  // namespace game
