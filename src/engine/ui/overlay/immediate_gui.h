#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// Developer controls above everything else, which show for as long as they are asked for in every
/// frame's update. A control is known by its rectangle, in pixels from the TOP left of the screen.
class ImmediateGui {
 public:
  /// A rectangle given in fractions of the screen, from its top left.
  static Rect ScreenFraction(Vec2 position, Vec2 size);

  static void Label(const Rect& rect, const std::string& text);
  /// True in the frame in which it was clicked.
  static bool Button(const Rect& rect, const std::string& text);
  /// Returns `text` as the user has edited it.
  static std::string TextField(const Rect& rect, const std::string& text);
};

}  // namespace engine
