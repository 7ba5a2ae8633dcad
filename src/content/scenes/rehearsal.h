#pragma once

#include <vector>

#include "engine/core/event.h"

namespace content {

/// The work of the loading screen: each step draws a piece of the game once, unseen, so that its
/// shaders are compiled and its buffers and pictures made before play needs them. With no window
/// the steps do nothing.
std::vector<engine::Action> RehearsalSteps();

}  // namespace content
