/*
 * Looks up texts by key in a table of languages and fills in their placeholders. The chosen
 * language is kept in the preferences as an index into that table and read anew at each lookup, so
 * a change takes effect with the next call. A key missing in the chosen language is tried in
 * language 0, and after that the text on the manager's own object stands in.
 */
#include "game_services/localisation/localization_manager.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/scene/game_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/text.h"
#include "game_services/localisation/text_rules.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace game {

using namespace engine;

namespace {

constexpr char kLanguageKey[] = "currentLanguageID";
constexpr int kFallbackLanguage = 0;
constexpr int kUndecidedLanguage = -1;

}  // namespace

int LocalizationManager::currentLanguageID() {
  return Prefs::GetInt(kLanguageKey, kFallbackLanguage);
}

void LocalizationManager::SetCurrentLanguageID(int id) { Prefs::SetInt(kLanguageKey, id); }

std::string LocalizationManager::GetText(std::string_view key, std::string_view value) const {
  const std::string* text = Find(key);
  if (!text) return Fallback();
  if (value.empty()) return *text;
  return ReplaceAll(ReplaceAll(*text, "<value>", value), "<VALUE>", value);
}

std::string LocalizationManager::GetText(std::string_view key, std::string_view value,
                                         std::string_view value2) const {
  const std::string text = GetText(key, value);
  // With an empty first value, the second is not filled in either. A fallback text is returned
  // untouched.
  if (value.empty() || !Find(key)) return text;
  return ReplaceAll(ReplaceAll(text, "<value2>", value2), "<VALUE2>", value2);
}

std::string LocalizationManager::GetTextReplacement(std::string_view key,
                                                    std::string_view ToReplace,
                                                    std::string_view ReplaceWith) const {
  const std::string* text = Find(key);
  return text ? ReplaceAll(*text, ToReplace, ReplaceWith) : Fallback();
}

void LocalizationManager::ChangeLanguage(int ID) {
  if (ID == currentLanguageID()) return;
  // Stored before the refresh, because lookups go by the stored id.
  SetCurrentLanguageID(ID);
  RefreshTexts();
}

void LocalizationManager::DetectLanguageAndSetIt() {
  // Only a stored -1 asks for detection. The result is 0 or more, so a later call returns here.
  if (currentLanguageID() != kUndecidedLanguage) return;
  const std::string code = platform::Get<platform::Device>().Locale().language;
  const auto found = std::ranges::find(kShippedLanguages, code, &ShippedLanguage::code);
  // The id is a position in kShippedLanguages but later indexes `languages`, so both must keep the
  // same order.
  SetCurrentLanguageID(found == kShippedLanguages.end() ? kFallbackLanguage
                                                        : found - kShippedLanguages.begin());
}

void LocalizationManager::UpdateLocalizationFile(std::string_view text) {
  languages = ParseTranslationTable(text);
}

std::string LocalizationManager::InsertSpacesInChinese(std::string_view value) {
  constexpr int kGroup = 5;
  std::string spaced;
  int index = 0;
  for (std::size_t at = 0; at < value.size(); ++index) {
    // Copies one whole UTF-8 character, so that a space never lands inside it.
    do {
      spaced += value[at++];
    } while (at < value.size() && !StartsCharacter(value[at]));
    // Index 5 is the sixth character: spaces follow the 6th, 11th and 16th.
    if (index > 0 && index % kGroup == 0) spaced += ' ';
  }
  return spaced;
}

void LocalizationManager::PrintDic() const {
  for (const Language& language : languages) {
    for (const auto& [key, text] : language.KeyValues) {
      Debug::Log(fmt::format("Key value : {}Value : {}", key, text));
    }
  }
}

void LocalizationManager::OnWake() {
  FirstToWake::OnWake();
  // Nobody can reach a later manager, so it goes with its scene rather than pile up.
  if (Existing() == this) Owner().KeepAcrossScenes();
  UpdateLocalizationFile(languageFile);
}

const std::string* LocalizationManager::Find(std::string_view key) const {
  for (const int id : {currentLanguageID(), kFallbackLanguage}) {
    // Skips the undecided -1 and ids beyond the loaded table.
    if (id < 0 || id >= std::ssize(languages)) continue;
    const auto& texts = languages[id].KeyValues;
    // The pointer leads into `languages` and must not be kept across UpdateLocalizationFile, which
    // replaces the table.
    if (const auto found = texts.find(key); found != texts.end()) return &found->second;
  }
  return nullptr;
}

std::string LocalizationManager::Fallback() const {
  const auto* own = Owner().Get<PlainText>();
  return own ? own->text : "";
}

}  // namespace game
