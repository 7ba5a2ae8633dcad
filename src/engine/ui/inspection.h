#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

// What the UI shows at this moment, for tools and tests. Nothing here needs GL.
namespace engine {

struct ReachableButton {
  Handle<GameObject> object;
  /// Where a tap reaches it, in whole pixels from the bottom left of the screen.
  Vec2 point;
};

/// The interactable buttons and the input fields that a tap would reach now, in drawing order.
std::vector<ReachableButton> ReachableButtons();

/// The texts that are drawn, in drawing order.
std::vector<std::string> VisibleTexts();

/// One line for each visible text that overflows its box, is too small to read, has shrunk too far
/// to fit, breaks a line inside a word or lacks a glyph, for each button that is off the screen or
/// too small to tap, and for each text or button that sticks out of the panel it lies on. Sizes
/// are judged as on a screen of the reference size, with pops and pulses left out.
std::vector<std::string> LayoutProblems();

}  // namespace engine
