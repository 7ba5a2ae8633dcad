#pragma once

namespace game {

/// What the two level loaders need of the controller, which is on their object or above it.
class ILevelHost {
 public:
  /// From the solving move until the next level is loaded.
  virtual bool IsSolved() const = 0;
  /// A new level stands: nothing is selected, nothing can be undone, and play begins.
  virtual void OnLevelLoaded() = 0;
  /// Shows the sorting buttons of the open HUD.
  virtual void ShowGamePanel() = 0;
  /// Opens the HUD afresh.
  virtual void LoadGameplayPanel() = 0;

 protected:
  ~ILevelHost() = default;
};

}  // namespace game
