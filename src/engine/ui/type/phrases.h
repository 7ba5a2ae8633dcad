#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The dictionary's words on either side of a place in a text.
struct WordsAround {
  std::u32string_view before;
  std::u32string_view after;
};

/// Whether a line that started between the two words would part a Japanese phrase, which ICU's
/// dictionary doesn't see: a particle from the word before it, a prefix from the word after it,
/// or the kana that a word ends in from the word. With no kana on either side it parts none.
/// `text` holds the two words, and `character` is where the second starts.
bool PartsAPhrase(std::u32string_view text, std::size_t character, WordsAround words);

/// Whether a line that may start between the two words would still part a Japanese modifier from
/// the noun that it describes (雪の|ボール, いい|夢). Such a line starts there only where no other
/// place on the line would do.
bool PartsAModifier(std::u32string_view text, std::size_t character, WordsAround words);

}  // namespace engine
