#pragma once

#include "engine/scene/component.h"

namespace game {

/// Survives scene loads. Three fingers show the objects of the DebugScript, four hide them.
class DND : public engine::Component {
 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
