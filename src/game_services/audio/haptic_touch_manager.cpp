/*
 * Sends touches to the platform's haptics through one gate, Trigger, which reads the stored switch
 * again on each call, so a change made by SetIsHpaticEnable counts from the next touch.
 */
#include "game_services/audio/haptic_touch_manager.h"

#include "engine/core/debug.h"
#include "engine/storage/prefs.h"
#include "platform/device/haptics.h"
#include "platform/platform.h"

namespace game::HapticTouchManager {

using namespace engine;
using platform::HapticKind;

namespace {

constexpr char kEnabledKey[] = "IsHapticOn";

// Drops the touch silently when the platform offers no haptics or the switch is off.
void Trigger(HapticKind kind) {
  auto* haptics = platform::Find<platform::Haptics>();
  if (haptics && isHpaticEnable()) haptics->Trigger(kind);
}

}  // namespace

// Only a stored 1 counts as on; a missing key reads as 1, so haptics start enabled.
bool isHpaticEnable() { return Prefs::GetInt(kEnabledKey, 1) == 1; }

void SetIsHpaticEnable(bool enabled) { Prefs::SetInt(kEnabledKey, enabled ? 1 : 0); }

void LightHapticTouch() { Trigger(HapticKind::LightImpact); }

void MediumHapticTouch() {
  Trigger(HapticKind::MediumImpact);
  Debug::LogError("Medium Haptic");
}

void HeavyHapticTouch() { Trigger(HapticKind::HeavyImpact); }

void SuccessHapticTouch() { Trigger(HapticKind::Success); }

void WarningHapticTouch() { Trigger(HapticKind::Warning); }

void FailureHapticTouch() { Trigger(HapticKind::Failure); }

void SelectionHapticTouch() { Trigger(HapticKind::Selection); }

}  // namespace game::HapticTouchManager
