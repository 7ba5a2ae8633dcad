#pragma once

/// Haptics with a stored switch of their own, apart from the one in the settings panel.
namespace game::HapticTouchManager {

bool isHpaticEnable();
void SetIsHpaticEnable(bool enabled);

void LightHapticTouch();
void MediumHapticTouch();
void HeavyHapticTouch();
void SuccessHapticTouch();
void WarningHapticTouch();
void FailureHapticTouch();
void SelectionHapticTouch();

}  // namespace game::HapticTouchManager
