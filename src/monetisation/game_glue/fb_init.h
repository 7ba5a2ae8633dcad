#pragma once

#include "engine/scene/component.h"

namespace game {

/// Starts the social network's SDK if need be, and reports to it that the app is active.
class FBInit : public engine::Component {
 private:
  void OnWake() override;
};

}  // namespace game
