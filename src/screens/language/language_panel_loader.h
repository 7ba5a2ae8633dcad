#pragma once

#include "engine/ui/controls/button.h"

namespace game {

/// Makes a button open the language screen.
class LanguagePanelLoader : public engine::Component {
 public:
  engine::Handle<engine::Button> languagePanelLoadBtn;

 protected:
  void OnStart() override;
};

}  // namespace game
