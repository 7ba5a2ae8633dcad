#include "sdk_core/runtime/utility/text_utility.h"

#include <algorithm>
#include <utility>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/base/text.h"

namespace Halvex::Utility {
namespace {

using icu::UnicodeString;

constexpr std::pair<UChar32, UChar32> kRightToLeft[] = {
    {0x05BE, 0x05BE},   {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6},
    {0x05D0, 0x05EA},   {0x05F0, 0x05F4},   {0x0608, 0x0608},   {0x060B, 0x060B},
    {0x060D, 0x060D},   {0x061B, 0x061B},   {0x061E, 0x064A},   {0x066D, 0x066F},
    {0x0671, 0x06D5},   {0x06E5, 0x06E6},   {0x06EE, 0x06EF},   {0x06FA, 0x070D},
    {0x0710, 0x0710},   {0x0712, 0x072F},   {0x074D, 0x07A5},   {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},   {0x07F4, 0x07F5},   {0x07FA, 0x07FA},   {0x0800, 0x0815},
    {0x081A, 0x081A},   {0x0824, 0x0824},   {0x0828, 0x0828},   {0x0830, 0x083E},
    {0x0840, 0x0858},   {0x085E, 0x085E},   {0x200F, 0x200F},   {0xFB1D, 0xFB1D},
    {0xFB1F, 0xFB28},   {0xFB2A, 0xFB36},   {0xFB38, 0xFB3C},   {0xFB3E, 0xFB3E},
    {0xFB40, 0xFB41},   {0xFB43, 0xFB44},   {0xFB46, 0xFBC1},   {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},   {0xFD92, 0xFDC7},   {0xFDF0, 0xFDFC},   {0xFE70, 0xFE74},
    {0xFE76, 0xFEFC},   {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835},
    {0x10837, 0x10838}, {0x1083C, 0x1083C}, {0x1083F, 0x10855}, {0x10857, 0x1085F},
    {0x10900, 0x1091B}, {0x10920, 0x10939}, {0x1093F, 0x1093F}, {0x10A00, 0x10A00},
    {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A33}, {0x10A40, 0x10A47},
    {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35}, {0x10B40, 0x10B55},
    {0x10B58, 0x10B72}, {0x10B78, 0x10B7F}};

// Stands for bytes that are not UTF-8: a lone surrogate, which no code point can be read from.
constexpr char16_t kUnreadable = 0xDFFF;

icu::Locale LocaleOf(const std::string& culture) {
  return culture.empty() ? icu::Locale::getDefault()
                         : icu::Locale::createCanonical(culture.c_str());
}

std::string ToUtf8(const UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

UnicodeString UnitsOf(std::string_view text) {
  UnicodeString units;
  for (size_t next = 0; next < text.size();) {
    UChar32 c;
    U8_NEXT(text.data(), next, text.size(), c);
    units.append(c < 0 ? UChar32{kUnreadable} : c);
  }
  return units;
}

bool IsRightToLeftAt(const UnicodeString& units, int position) {
  if (position < 0 || position >= units.length())
    throw ArgumentOutOfRangeException("positionInText");
  if (U16_IS_TRAIL(units[position])) {
    throw ArgumentException(Format("No character starts at position {0}.", position));
  }
  const UChar32 c = units.char32At(position);
  return std::ranges::any_of(kRightToLeft,
                             [c](auto range) { return c >= range.first && c <= range.second; });
}

std::string HexDump(const UnicodeString& units) {
  return fmt::format(
      "{:X}",
      fmt::join(std::vector<int>(units.getBuffer(), units.getBuffer() + units.length()), " "));
}

// A piece of only white space comes out empty.
UnicodeString Capitalized(const UnicodeString& piece, const icu::Locale& locale) {
  int first = 0;
  while (first < piece.length() && u_isUWhiteSpace(piece[first])) ++first;
  if (first == piece.length()) return {};
  const int rest = piece.moveIndex32(first, 1);
  return UnicodeString(piece, 0, first) +
         UnicodeString(piece, first, rest - first).toUpper(locale) +
         UnicodeString(piece, rest).toLower(locale);
}

}  // namespace

std::string TextUtility::ToCase(std::string_view item, TextCaseFormat format,
                                const std::string& culture) {
  switch (format) {
    case TextCaseFormat::Raw:
      return std::string(item);
    case TextCaseFormat::UpperCase:
      return ToUtf8(UnitsOf(item).toUpper(LocaleOf(culture)));
    case TextCaseFormat::LowerCase:
      return ToUtf8(UnitsOf(item).toLower(LocaleOf(culture)));
    case TextCaseFormat::SentenceCase:
      return ToSentenceCase(item, '.', culture);
    case TextCaseFormat::TitleCase:
      return ToTitleCase(item, culture);
  }
  throw ArgumentOutOfRangeException("format", "Unsupported TextCaseFormat");
}

std::string TextUtility::ToSentenceCase(std::string_view item, char16_t delimiter,
                                        const std::string& culture) {
  const UnicodeString text = UnitsOf(item).trim();
  UnicodeString sentences;
  for (int start = 0; start < text.length();) {
    const int found = text.indexOf(delimiter, start);
    const int end = found < 0 ? text.length() : found;
    sentences += Capitalized(text.tempSubStringBetween(start, end), LocaleOf(culture));
    if (found >= 0) sentences += delimiter;
    start = end + 1;
  }
  return ToUtf8(sentences);
}

std::string TextUtility::ToTitleCase(std::string_view item, const std::string& culture) {
  return ToUtf8(UnitsOf(item).toLower(LocaleOf(culture)).toTitle(nullptr));
}

std::string TextUtility::GetNonWrappedVisualStringFromBdiString(std::string_view text, bool,
                                                                TextCaseFormat caseFormat,
                                                                const std::string& culture) {
  return ToCase(text, caseFormat, culture);
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
  const UnicodeString units = UnitsOf(text);
  try {
    for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1)) {
      if (IsRightToLeftAt(units, at)) return true;
    }
  } catch (const ArgumentException& error) {
    Exceptions::Throw(ArgumentException(
        Format("Exception in Right-To-Left text validation.\nOriginal string:\n{0}\nHex string "
               "dump:\n{1}\nInner exception:\n{2}",
               text, HexDump(units), error.what())));
  }
  return false;
}

bool TextUtility::IsCharacterRAndAlCat(std::string_view text, int positionInText) {
  return !text.empty() && IsRightToLeftAt(UnitsOf(text), positionInText);
}

}  // namespace Halvex::Utility
