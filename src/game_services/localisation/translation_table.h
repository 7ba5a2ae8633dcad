#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The translation table is tab-separated text: a header, then one line to a key, with the key in
// the first cell and the text of language id k in cell k + 1.
namespace game {

/// The built-in table, under assets/.
inline constexpr char kTranslationAsset[] = "Purlmoor_Localization/Translation.txt";

struct ShippedLanguage {
  /// ISO 639-1.
  std::string_view code;
  /// As its own speakers write it.
  std::string_view name;
};

/// The columns of the built-in table. A language's place here is its id.
inline constexpr std::array<ShippedLanguage, 10> kShippedLanguages = {{
    {"en", "English"},
    {"pt", "Português"},
    {"it", "Italiano"},
    {"ru", "Русский"},
    {"fr", "Français"},
    {"zh", "中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"es", "Español"},
    {"de", "Deutsch"},
}};

/// One column of the table.
struct Language {
  std::string languageName;
  std::map<std::string, std::string, std::less<>> KeyValues;
};

/// Takes whatever any text offers. The first entry says how many languages there are, and the
/// first text for a key wins.
std::vector<Language> ParseTranslationTable(std::string_view text);

/// What makes the text unfit to be the built-in table, which must give each key once and in every
/// shipped language. Nothing when it is sound.
std::optional<std::string> FindTranslationFault(std::string_view text);

/// The text of the built-in table. Throws AssetError when it is missing or has a fault.
std::string LoadTranslationAsset();

}  // namespace game
