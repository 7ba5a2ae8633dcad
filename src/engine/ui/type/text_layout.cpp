#include "engine/ui/type/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/type/fonts.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFitTolerance = 0.5f;
constexpr int kBalancingSteps = 4;

constexpr std::u32string_view kNeverStartsLine =
    U" !%),.:;?'’”»…、。々」』】〜ー・！），：；？～ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"('‘“«「『【（";
/// French sets a blank before these, which must not end a line either.
constexpr std::u32string_view kFollowsBlank = U"!?:;%»";

bool IsIn(std::u32string_view set, char32_t character) {
  return set.find(character) != std::u32string_view::npos;
}

/// Korean is not among these: it is written in words, and breaks at blanks.
bool IsWrittenWithoutBlanks(char32_t character) {
  return (character >= 0x3000 && character <= 0x30ff) ||
         (character >= 0x3400 && character <= 0x9fff) ||
         (character >= 0xff00 && character <= 0xff9f);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (before == U' ') return after != U' ' && !IsIn(kFollowsBlank, after);
  if (IsIn(kNeverStartsLine, after) || IsIn(kNeverEndsLine, before)) return false;
  return before == U'-' || IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

/// The first place after `from` where a line may end.
std::size_t NextBreak(std::u32string_view paragraph, std::size_t from) {
  std::size_t at = from + 1;
  while (at < paragraph.size() && !CanBreakBetween(paragraph[at - 1], paragraph[at])) ++at;
  return std::min(at, paragraph.size());
}

TextLine LineOf(std::u32string_view text, std::size_t start, std::size_t end) {
  while (end > start && text[end - 1] == U' ') --end;
  const std::u32string_view characters = text.substr(start, end - start);
  return {std::u32string(characters), static_cast<int>(start), Fonts::Width(characters)};
}

/// Adds the lines of the paragraph that runs from `start` to the end of `text`.
void BreakParagraph(std::u32string_view text, std::size_t start, float maxWidth,
                    std::vector<TextLine>& lines) {
  while (LineOf(text, start, text.size()).width > maxWidth) {
    std::size_t end = NextBreak(text, start);
    if (end == text.size()) break;
    while (LineOf(text, start, NextBreak(text, end)).width <= maxWidth) end = NextBreak(text, end);
    lines.push_back(LineOf(text, start, end));
    start = end;
  }
  lines.push_back(LineOf(text, start, text.size()));
}

/// Narrows the measure for as long as that costs no further line.
void Balance(std::u32string_view text, TextLayout& layout) {
  float enough = layout.Size().x / layout.fontSize;
  float tooNarrow = enough / 2;
  for (int step = 0; step < kBalancingSteps; ++step) {
    const float width = (enough + tooNarrow) / 2;
    std::vector<TextLine> lines = BreakLines(text, width);
    if (lines.size() > layout.lines.size()) {
      tooNarrow = width;
    } else {
      enough = width;
      layout.lines = std::move(lines);
    }
  }
}

}  // namespace

Vec2 TextLayout::Size() const {
  if (lines.empty()) return Vec2(0);
  const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
  return Vec2(widest, 1 + (lines.size() - 1) * kLineHeight) * fontSize;
}

bool TextLayout::FitsIn(Vec2 box) const {
  return glm::all(glm::lessThanEqual(Size(), box + kFitTolerance));
}

std::vector<TextLine> BreakLines(std::u32string_view text, float maxWidth) {
  std::vector<TextLine> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    BreakParagraph(text.substr(0, end), start, maxWidth, lines);
    start = end + 1;
  }
  return lines;
}

TextLayout FitText(std::u32string_view text, Vec2 box, float fontSize, float minFontSize,
                   bool wrap) {
  TextLayout layout;
  for (float size = fontSize;; size = std::max(size - 1, minFontSize)) {
    layout = {BreakLines(text, wrap ? std::max(box.x, 0.0f) / size : kUnlimited), size};
    if (size <= minFontSize || layout.FitsIn(box)) break;
  }
  if (wrap && layout.lines.size() > 1) Balance(text, layout);
  return layout;
}

}  // namespace engine
