#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The switch of the game's UI input. Touches reach canvases only while there is one and none is
/// disabled. A press that was already delivered still gets its release, but no click.
class EventSystem : public Component {
 public:
  /// The oldest one on an active object, enabled or not. Null when there is none.
  static EventSystem* Current();
  static bool AcceptsInput();

 protected:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace engine
