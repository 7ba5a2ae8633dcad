#pragma once

namespace platform {

enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None,
};

/// The device's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;

  /// Plays the feedback and returns at once. `None` does nothing.
  virtual void Trigger(HapticKind kind) = 0;
};

}  // namespace platform
