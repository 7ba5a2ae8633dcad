#pragma once

#include "game_services/common/enum_class.h"

namespace game {

/// The in-level screen, as gameplay drives it. A component on the screen's root implements it.
class IGameplayHud {
 public:
  virtual void EnablePanel(Generic::EnumClass::SubPanelType type) = 0;
  virtual void DisablePanel(Generic::EnumClass::SubPanelType type) = 0;

 protected:
  ~IGameplayHud() = default;
};

}  // namespace game
