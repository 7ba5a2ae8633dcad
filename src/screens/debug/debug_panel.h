#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"

namespace game {

/// Lets a developer jump to any level. A long hold on a hotspot shows the button that opens it and
/// lends some coins; another hides the button and takes them back.
class DebugPanel : public engine::Component {
 public:
  /// Classic or challenge, in that order.
  engine::Handle<engine::Dropdown> dropdown;
  /// Both count from 0.
  engine::Handle<engine::InputField> input_stage;
  engine::Handle<engine::InputField> input_subStage;
  engine::Handle<engine::Button> debug_btn;
  engine::Handle<engine::Button> setValue_btn;
  engine::Handle<engine::Button> close_btn;
  engine::Handle<engine::GameObject> debugpanel;

  bool pointerDown = false;
  /// The seconds that a hold takes, and what is left of them.
  float timeVal = 10;
  float _tempTime = 0;

  void OnPointerDownTrigger();
  void OnPointerUpTrigger();
  void OnDebugButtonClicked() { debugpanel->SetActive(true); }
  void OnCloseButtonClicked() { debugpanel->SetActive(false); }
  /// Stores the position and loads the main scene again, unless there is no such level.
  void OnSetValueButtonClicked();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
