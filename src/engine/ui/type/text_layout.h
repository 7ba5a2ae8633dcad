#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The distance between baselines, in ems.
inline constexpr float kLineHeight = 1.25f;

struct TextLine {
  std::u32string characters;
  /// The index of its first character in the whole text.
  int start = 0;
  /// In ems.
  float width = 0;
};

/// A text broken into lines at one font size.
struct TextLayout {
  std::vector<TextLine> lines;
  float fontSize = 0;

  /// The room that the lines take, in the units of the font size.
  Vec2 Size() const;
  bool FitsIn(Vec2 box) const;
};

/// Breaks at line feeds, and wherever a line would pass `maxWidth` ems: where the rules of the
/// script allow, and never inside a word, in any script, nor inside a phrase of Japanese; nor
/// between a Japanese modifier and its noun where the line has another place. A word that is too
/// long is never split.
std::vector<TextLine> BreakLines(std::u32string_view text, float maxWidth);

/// Whether a line of `text` starts inside one of its words, as a dictionary of each script sees
/// them, or with a Japanese particle, or after a prefix.
bool SplitsAWord(std::u32string_view text, const std::vector<TextLine>& lines);

/// The largest layout from `fontSize` down to `minFontSize` that fits the box, or else the
/// smallest. Wrapped lines are evened out, so that no single word is left hanging.
TextLayout FitText(std::u32string_view text, Vec2 box, float fontSize, float minFontSize,
                   bool wrap);

}  // namespace engine
