#pragma once

namespace game {

/// A screen. LoadPanel looks for it on the root of the screen's template.
class IUserInterface {
 public:
  virtual ~IUserInterface() = default;

  /// Binds the buttons and fills the screen, right after it is created.
  virtual void Init() = 0;
};

}  // namespace game
