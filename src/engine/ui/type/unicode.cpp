/*
 * Converts text between UTF-8 and UTF-32, both ways through ICU's UTF-16 string.
 */
#include "engine/ui/type/unicode.h"

#include <unicode/unistr.h>

namespace engine {

std::u32string ToUtf32(std::string_view utf8) {
  const auto text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int>(utf8.size())));
  std::u32string characters;
  // Steps by code point, as a character above U+FFFF takes two units: U+1F600 moves i by 2 but
  // adds one element.
  for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) characters += text.char32At(i);
  return characters;
}

std::string ToUtf8(std::u32string_view characters) {
  icu::UnicodeString text;
  for (const char32_t character : characters) text.append(static_cast<UChar32>(character));
  std::string utf8;
  return text.toUTF8String(utf8);
}

}  // namespace engine
