#pragma once

#include <memory>

#include "gameplay/data/thread_type.h"

namespace engine {
class Material;
}

namespace game {

/// What the mini game needs of the gameplay controller. MiniGame finds the active component that
/// implements it.
class ISewingHost {
 public:
  /// The stored index of the classic level.
  virtual int CurrentLevelIndex() const = 0;
  virtual bool IsTutorialLevel() const = 0;
  /// The seconds that a colour should take, as the remote setting has it.
  virtual float ThreadStichSpeedValue() const = 0;
  /// A new material for stitch lines of that colour.
  virtual std::shared_ptr<engine::Material> Create_lr_Mat(ThreadType type) = 0;

  virtual void ShowMiniGamePanel() = 0;
  /// Shows the level's `hand3` and keeps the idle hint away.
  virtual void ShowSewingTutorialHand() = 0;
  /// Lets the idle countdown run, though the finger may still be down.
  virtual void ResumeIdleCountdown() = 0;
  virtual void SetClickDisable(bool disabled) = 0;
  /// Stops the sewing that a held finger drives.
  virtual void EndFillUpdate() = 0;

  virtual void PlayHaptic() = 0;
  /// Silent while sound effects are off.
  virtual void PlaySewingSound() = 0;
  virtual void StopSewingSound() = 0;

  virtual void LevelCompleteCalled() = 0;

 protected:
  ~ISewingHost() = default;
};

}  // namespace game
