/*
 * Pure string helpers that take a text and return the changed one.
 */
#include "game_services/localisation/text_rules.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace game {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty string is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
  // again.
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
}

std::string BreakLines(std::string_view text) {
  constexpr int kWordsToALine = 4;
  std::string broken;
  int blanks = 0;
  for (const char byte : text) {
    broken += byte;
    if (byte == ' ' && ++blanks % kWordsToALine == 0) broken += '\n';
  }
  return broken;
}

}  // namespace game
