#pragma once

#include "engine/ui/controls/button.h"

namespace game {

/// The notice that there is no network. Its button boots the game again, which checks anew.
class NoInternetPanel : public engine::Component {
 public:
  engine::Handle<engine::Button> GotItBtn;

 private:
  void OnStart() override;
};

}  // namespace game
