#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Lets its object survive scene loads from the moment it wakes.
class KeepAcrossScenes : public engine::Component {
 protected:
  void OnWake() override { Owner().KeepAcrossScenes(); }
};

/// The same from the moment it starts, so that the object first wakes under its parent.
class KeepAcrossScenesOnStart : public engine::Component {
 protected:
  void OnStart() override { Owner().KeepAcrossScenes(); }
};

}  // namespace game
