#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "screens/common/screen_panel.h"

namespace game {

/// One language to choose.
class LanguageSelectionButton : public engine::Component {
 public:
  engine::Handle<engine::Button> btn;
  /// Its look while its language is the current one, and while it is not.
  engine::Handle<engine::GameObject> activeObj;
  engine::Handle<engine::GameObject> inActiveObj;
  std::string languageName;
  int languageID = 0;
  bool isActive = false;

  void ShowAs(bool active);
};

/// The screen on which the player picks a language.
class LanguagePanel : public ScreenPanel {
 public:
  /// In the order of the language ids.
  std::vector<engine::Handle<LanguageSelectionButton>> selectionButtons;
  engine::Handle<engine::Button> closeBtn;

  void Init() override;

 private:
  void Choose(int languageID);
  void ShowChoice();
};

}  // namespace game
