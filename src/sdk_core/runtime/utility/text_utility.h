#pragma once

#include <string>
#include <string_view>

namespace Halvex::Utility {

enum class TextCaseFormat {
  Raw = 0,
  UpperCase = 1,
  LowerCase = 2,
  SentenceCase = 3,
  TitleCase = 4
};

/// Letter case and writing direction of UTF-8 text. A culture is a tag such as "tr-TR"; an empty
/// one means the device's. Any thread.
class TextUtility {
 public:
  /// Throws ArgumentOutOfRangeException for an unknown format.
  static std::string ToCase(std::string_view item, TextCaseFormat format,
                            const std::string& culture = {});
  /// Trims the text and starts each piece between delimiters with a capital.
  static std::string ToSentenceCase(std::string_view item, char16_t delimiter = '.',
                                    const std::string& culture = {});
  static std::string ToTitleCase(std::string_view item, const std::string& culture = {});
  /// Only applies the case: putting the letters in visual order is the engine's work.
  static std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool rightToLeft,
                                                            TextCaseFormat caseFormat,
                                                            const std::string& culture = {});

  /// Text that can't be read as code points goes to Exceptions::Throw, and is not right-to-left.
  static bool IsAnyCharacterRightToLeft(std::string_view text);
  /// Whether the character at a position, counted in 16-bit units, is of bidirectional class R or
  /// AL. Throws ArgumentException where no character starts.
  static bool IsCharacterRAndAlCat(std::string_view text, int positionInText);
};

}  // namespace Halvex::Utility
