#include "sdk_core/runtime/json/json_utility.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <unicode/utf8.h>

namespace Halvex::Serialization::Json::JsonUtility {
namespace {

constexpr std::string_view kShortEscaped = "\b\t\n\f\r\"\\";
constexpr std::string_view kShortEscapes = "btnfr\"\\";

// Control and invisible formatting characters, which some readers choke on.
constexpr std::pair<UChar32, UChar32> kHexEscaped[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x0600, 0x0604},
    {0x070F, 0x070F}, {0x17B4, 0x17B5}, {0x200C, 0x200F}, {0x2028, 0x202F},
    {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFF}};

bool IsHexEscaped(UChar32 c) {
  return std::ranges::any_of(kHexEscaped,
                             [c](auto range) { return c >= range.first && c <= range.second; });
}

bool Take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

bool TakeDigits(std::string_view& text) {
  const size_t before = text.size();
  while (!text.empty() && text[0] >= '0' && text[0] <= '9') text.remove_prefix(1);
  return text.size() < before;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    UChar32 c;
    U8_NEXT_OR_FFFD(text.data(), next, text.size(), c);
    if (const size_t shortForm = kShortEscaped.find(text[start]); shortForm != text.npos) {
      escaped += {'\\', kShortEscapes[shortForm]};
    } else if (IsHexEscaped(c)) {
      escaped += fmt::format("\\u{:04x}", c);
    } else {
      escaped += text.substr(start, next - start);
    }
  }
  return escaped;
}

std::string Enquote(std::string_view text) { return fmt::format("\"{}\"", text); }

bool IsValidJsonNumber(std::string_view text) {
  Take(text, '-');
  if (!Take(text, '0') && !TakeDigits(text)) return false;
  if (Take(text, '.') && !TakeDigits(text)) return false;
  if (Take(text, 'e') || Take(text, 'E')) {
    if (!Take(text, '+')) Take(text, '-');
    if (!TakeDigits(text)) return false;
  }
  return text.empty();
}

std::string PrettyPrintJson(std::string_view text) {
  std::string pretty;
  int depth = 0;
  const auto breakLine = [&] { pretty.append("\n").append(std::max(depth, 0), '\t'); };
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (!inString && (c == '}' || c == ']')) {
      --depth;
      breakLine();
    }
    pretty += c;
    if (c == '"' && !escaped) inString = !inString;
    escaped = c == '\\' && !escaped;
    if (inString) continue;
    if (c == '{' || c == '[') ++depth;
    if (c == '{' || c == '[' || c == ',') breakLine();
    if (c == ':') pretty += ' ';
  }
  return pretty;
}

}  // namespace Halvex::Serialization::Json::JsonUtility
