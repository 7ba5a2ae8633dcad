#pragma once

#include <array>
#include <string>
#include <string_view>

/// Shapes Devanagari for a font that keeps its conjuncts in the private-use area.
namespace game::HindiCorrector {

/// One substitution of glyphs for a cluster of letters.
struct GSUB {
  std::string_view source;
  std::string_view dest;
};

/// Applied in order: some sources begin with a glyph that an earlier record produced.
extern const std::array<GSUB, 160> gsub;

/// The text with its clusters substituted and each vowel sign I in front of its consonant.
std::string Correct(std::string text);

}  // namespace game::HindiCorrector
