#include "engine/ui/type/text_layout.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "engine/ui/type/fonts.h"
#include "engine/ui/type/phrases.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFitTolerance = 0.5f;
constexpr int kBalancingSteps = 4;

/// A text in ICU's UTF-16, and the way between its units and its characters.
struct Units {
  icu::UnicodeString text;
  std::vector<std::size_t> characterAt;
  std::vector<int32_t> unitOf;

  explicit Units(std::u32string_view characters)
      : text(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                           static_cast<int32_t>(characters.size()))) {
    for (std::size_t index = 0; index < characters.size(); ++index) {
      unitOf.push_back(static_cast<int32_t>(characterAt.size()));
      characterAt.insert(characterAt.end(), characters[index] > 0xffff ? 2 : 1, index);
    }
    unitOf.push_back(static_cast<int32_t>(characterAt.size()));
    characterAt.push_back(characters.size());
  }

  int32_t Length() const { return text.length(); }
};

/// Where lines may start, past the first, in order; and those of them that a line had better not
/// start at, where another place on the line would do.
struct Breaks {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> weak;

  bool IsWeak(std::size_t start) const { return std::ranges::binary_search(weak, start); }
};

/// ICU's rules for where a line may end, in every script, and a dictionary of the words of
/// those written without blanks, with what Japanese adds to them. The same for every language.
class LineBreaker {
 public:
  LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    lines_.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    words_.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no rules for breaking lines");
  }

  /// The characters that a line may start at, past the first: those where ICU allows a line to
  /// break and that split no word or phrase.
  Breaks LineStarts(std::u32string_view text) {
    const Units units(text);
    lines_->setText(units.text);
    words_->setText(units.text);
    Breaks breaks;
    for (int32_t at = lines_->following(0); at != icu::BreakIterator::DONE && at < units.Length();
         at = lines_->next()) {
      if (!words_->isBoundary(at)) continue;
      const std::size_t character = units.characterAt[at];
      const WordsAround words = WordsAt(text, units, at);
      if (PartsAPhrase(text, character, words)) continue;
      breaks.starts.push_back(character);
      if (PartsAModifier(text, character, words)) breaks.weak.push_back(character);
    }
    return breaks;
  }

  /// Whether a word starts at `character`, and in Japanese a phrase.
  bool StartsAPhrase(std::u32string_view text, std::size_t character) {
    const Units units(text);
    words_->setText(units.text);
    return StartsAPhrase(text, units, units.unitOf[character]);
  }

 private:
  /// With `words_` set to the text.
  bool StartsAPhrase(std::u32string_view text, const Units& units, int32_t at) {
    return words_->isBoundary(at) &&
           !PartsAPhrase(text, units.characterAt[at], WordsAt(text, units, at));
  }

  /// The words on either side of a boundary between words, with `words_` set to the text.
  WordsAround WordsAt(std::u32string_view text, const Units& units, int32_t at) {
    const std::size_t character = units.characterAt[at];
    const std::size_t start = units.characterAt[std::max(words_->preceding(at), 0)];
    const int32_t next = words_->following(at);
    const std::size_t end =
        next == icu::BreakIterator::DONE ? text.size() : units.characterAt[next];
    return {text.substr(start, character - start), text.substr(character, end - character)};
  }

  std::unique_ptr<icu::BreakIterator> lines_;
  std::unique_ptr<icu::BreakIterator> words_;
};

/// The first place after `from` where a line may end, or the end of the paragraph.
std::size_t NextBreak(std::span<const std::size_t> starts, std::size_t from, std::size_t end) {
  const auto next = std::ranges::upper_bound(starts, from);
  return next == starts.end() ? end : std::min(*next, end);
}

TextLine LineOf(std::u32string_view text, std::size_t start, std::size_t end) {
  while (end > start && text[end - 1] == U' ') --end;
  const std::u32string_view characters = text.substr(start, end - start);
  return {std::u32string(characters), static_cast<int>(start), Fonts::Width(characters)};
}

/// Whether lines end at the last place that fits, or rather at the last good one.
enum class Weak { kTaken, kAvoided };

/// Adds the lines of the paragraph that runs from `start` to `end`.
void BreakParagraph(std::u32string_view text, const Breaks& breaks, Weak weak, std::size_t start,
                    std::size_t end, float maxWidth, std::vector<TextLine>& lines) {
  const std::span<const std::size_t> starts = breaks.starts;
  while (LineOf(text, start, end).width > maxWidth) {
    std::size_t lineEnd = NextBreak(starts, start, end);
    if (lineEnd == end) break;
    std::optional<std::size_t> good;
    if (!breaks.IsWeak(lineEnd)) good = lineEnd;
    while (LineOf(text, start, NextBreak(starts, lineEnd, end)).width <= maxWidth) {
      lineEnd = NextBreak(starts, lineEnd, end);
      if (!breaks.IsWeak(lineEnd)) good = lineEnd;
    }
    if (weak == Weak::kAvoided && good) lineEnd = *good;
    lines.push_back(LineOf(text, start, lineEnd));
    start = lineEnd;
  }
  lines.push_back(LineOf(text, start, end));
}

std::vector<TextLine> BreakAt(std::u32string_view text, const Breaks& breaks, Weak weak,
                              float maxWidth) {
  std::vector<TextLine> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    BreakParagraph(text, breaks, weak, start, end, maxWidth, lines);
    start = end + 1;
  }
  return lines;
}

/// Narrows the measure for as long as that costs no further line.
void Balance(std::u32string_view text, const Breaks& breaks, Weak weak, TextLayout& layout) {
  float enough = layout.Size().x / layout.fontSize;
  float tooNarrow = enough / 2;
  for (int step = 0; step < kBalancingSteps; ++step) {
    const float width = (enough + tooNarrow) / 2;
    std::vector<TextLine> lines = BreakAt(text, breaks, weak, width);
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
  return BreakAt(text, LineBreaker().LineStarts(text), Weak::kAvoided, maxWidth);
}

bool SplitsAWord(std::u32string_view text, const std::vector<TextLine>& lines) {
  LineBreaker breaker;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const auto start = static_cast<std::size_t>(lines[line].start);
    const bool afterLineFeed = start > 0 && text[start - 1] == U'\n';
    if (!afterLineFeed && !breaker.StartsAPhrase(text, start)) return true;
  }
  return false;
}

TextLayout FitText(std::u32string_view text, Vec2 box, float fontSize, float minFontSize,
                   bool wrap) {
  const Breaks breaks = wrap ? LineBreaker().LineStarts(text) : Breaks();
  TextLayout layout;
  Weak weak = Weak::kAvoided;
  for (float size = fontSize;; size = std::max(size - 1, minFontSize)) {
    const float width = wrap ? std::max(box.x, 0.0f) / size : kUnlimited;
    weak = Weak::kAvoided;
    layout = {BreakAt(text, breaks, weak, width), size};
    // A modifier leaves its noun only where the box has no room for the line that it would add.
    if (!layout.FitsIn(box) && !breaks.weak.empty()) {
      TextLayout closer{BreakAt(text, breaks, Weak::kTaken, width), size};
      if (closer.FitsIn(box) || closer.lines.size() < layout.lines.size()) {
        layout = std::move(closer);
        weak = Weak::kTaken;
      }
    }
    if (size <= minFontSize || layout.FitsIn(box)) break;
  }
  if (wrap && layout.lines.size() > 1) Balance(text, breaks, weak, layout);
  return layout;
}

}  // namespace engine
