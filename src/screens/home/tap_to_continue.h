#pragma once

#include "screens/common/screen_panel.h"

namespace game {

/// Lies over a story in the room; a tap anywhere skips ahead.
class TapToContinue : public ScreenPanel {
 public:
  engine::Handle<engine::Button> tapToContinue;

  void Init() override;
};

}  // namespace game
