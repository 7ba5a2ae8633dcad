#include "sdk_core/runtime/utility/font_utility.h"

#include "engine/core/app_state.h"
#include "engine/ui/type/fonts.h"
#include "engine/ui/type/unicode.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Utility {
namespace {

constexpr std::u16string_view kAlwaysPresent = u"\t\n\r\x7F\u00A0\u2019";
constexpr char32_t kLastSingleUnit = 0xFFFF;

struct BuiltInFont : IFont {
  bool HasGlyph(char16_t character) const override { return engine::Fonts::HasGlyph(character); }
};

struct FontState {
  FontUtility::FontPtr defaultFont;
};

}  // namespace

FontUtility::FontPtr FontUtility::DefaultFont() {
  FontPtr& font = engine::AppState<FontState>().defaultFont;
  if (!font) font = std::make_shared<BuiltInFont>();
  return font;
}

void FontUtility::SetDefaultFont(FontPtr font) {
  engine::AppState<FontState>().defaultFont = std::move(font);
}

bool FontUtility::FontHasCharacter(const IFont& font, char16_t c) {
  return kAlwaysPresent.find(c) != kAlwaysPresent.npos || font.HasGlyph(c);
}

FontUtility::FontPtr FontUtility::ValidateText(FontPtr sourceFont, std::string_view text) {
  for (const char32_t c : engine::ToUtf32(text)) {
    if (c > kLastSingleUnit || FontHasCharacter(*sourceFont, static_cast<char16_t>(c))) continue;
    Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", engine::ToUtf8({&c, 1}),
                       static_cast<int>(c), text);
    return DefaultFont();
  }
  return sourceFont;
}

}  // namespace Halvex::Utility
