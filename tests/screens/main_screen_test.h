#pragma once

#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"
#include "game_services/panels/load_panel.h"
#include "harness/game_test.h"

namespace game {

/// Questions that the tests of the boot, home, HUD and result screens all ask.
class MainScreenTest : public harness::GameTest {
 protected:
  /// Long enough for every entrance.
  void Settle() { Wait(1); }

  template <class Panel>
  static Panel& Showing() {
    return *engine::Handle(engine::GameObject::FindComponent<Panel>());
  }

  /// Opens a screen that would take long to reach by playing.
  void Open(const std::string& screen) {
    LoadPanel::Instance().LoadPanelByName(screen, LoadPanel::panelParentType::normal);
    Settle();
  }

  /// The names of the screen's buttons that can be tapped.
  std::vector<std::string> ButtonsOf(std::string_view screen) const {
    std::vector<std::string> names;
    for (const driver::ButtonView& button : Look().buttons) {
      if (button.screen == screen) names.push_back(button.name);
    }
    return names;
  }

  /// What has reached the phone since this was last asked, as JSON text.
  std::string TakeCalls() { return session->Phone().Journal().TakeJson(); }
};

}  // namespace game
