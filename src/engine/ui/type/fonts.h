#pragma once

#include <string_view>

#include "engine/ui/type/coverage.h"

namespace engine {

/// The installed faces that all text is set in: Comfortaa, then WenQuanYi Micro Hei for whatever
/// Comfortaa lacks. Main thread only.
class Fonts {
 public:
  /// Opens the faces now. Throws AssetError, naming the package to install, if one is missing.
  static void Load();

  /// Whether either face can draw the character.
  static bool HasGlyph(char32_t character);
  /// Whether every character of the UTF-8 text can be drawn.
  static bool HasGlyphs(std::string_view text);

  /// The width of one shaped line, in ems. Draws nothing.
  static float Width(std::u32string_view line);
  /// Draws one shaped line with an em of that many pixels.
  static Coverage Rasterise(std::u32string_view line, int pixels);
};

}  // namespace engine
