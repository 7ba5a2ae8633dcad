#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"

namespace game {

/// A developer's popup that swaps the classic level in play for any other.
class LoadLevelByID : public engine::Component {
 public:
  /// Both count from 1.
  engine::Handle<engine::InputField> stage;
  engine::Handle<engine::InputField> level;
  engine::Handle<engine::Button> load;
  engine::Handle<engine::GameObject> debugPopup;
  /// Shows the popup.
  engine::Handle<engine::Button> debugBtn;

  void LoadLevelByIndex();

 protected:
  void OnWake() override { debugBtn->Owner().SetActive(true); }
  void OnStart() override { load->onClick.Add(*this, &LoadLevelByID::LoadLevelByIndex); }
};

}  // namespace game
