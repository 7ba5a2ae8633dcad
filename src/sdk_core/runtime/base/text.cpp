/*
 * Text helpers that treat letters and white space as ASCII and don't consult the locale. Trim and
 * Split return views into the caller's text, which must outlive them.
 */
#include "sdk_core/runtime/base/text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/type_name.h"

namespace Halvex {

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  const char* const end = format.data() + format.size();
  for (const char* at = format.data(); at != end; ++at) {
    const bool isBrace = *at == '{' || *at == '}';
    // A doubled brace stands for a single one, so "{{0}}" gives "{0}" and no argument is used.
    if (isBrace && at + 1 != end && at[1] == *at) {
      text += *at++;
      continue;
    }
    if (*at == '{') {
      size_t index = 0;
      const auto [close, error] = std::from_chars(at + 1, end, index);
      // The digits must be followed directly by the closing brace. With one argument, "{1}" and
      // "{0:x}" both fail here and are copied character by character.
      if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
        text += arguments[index].ToString();
        at = close;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The view shrinks past each separator: "a,,b" gives "a", "" and "b", and an empty text gives
  // one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string SourceNameOf(const std::type_info& type) {
  std::string name = engine::FullTypeName(type);
  for (size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, 1, '.');
  return name;
}

}  // namespace Halvex
