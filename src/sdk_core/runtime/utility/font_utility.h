#pragma once

#include <memory>
#include <string_view>

namespace Halvex::Utility {

/// What the SDK needs to know of a font.
class IFont {
 public:
  virtual ~IFont() = default;

  virtual bool HasGlyph(char16_t character) const = 0;
};

/// Falls back to the default font for text that another can't show. Main thread only.
class FontUtility {
 public:
  using FontPtr = std::shared_ptr<const IFont>;

  /// The engine's built-in faces, unless another has been set.
  static FontPtr DefaultFont();
  static void SetDefaultFont(FontPtr font);

  /// A few blanks and the typographic apostrophe count as present in every font.
  static bool FontHasCharacter(const IFont& font, char16_t c);
  /// The source font if it can show the text; otherwise, with a warning, the default font.
  static FontPtr ValidateText(FontPtr sourceFont, std::string_view text);
};

}  // namespace Halvex::Utility
