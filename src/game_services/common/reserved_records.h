#pragma once

#include "engine/scene/component.h"

// Types that a template or a data file may name, and that do nothing.
namespace game {

struct ChestLvlAndReward {
  int lvlIndex = 0;
};

struct ChestData {};

class NewBehaviourScript : public engine::Component {};

class _AudioManager : public engine::Component {};

}  // namespace game
