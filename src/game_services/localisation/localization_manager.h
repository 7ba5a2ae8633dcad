#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_services/common/first_to_wake.h"
#include "game_services/localisation/translation_table.h"

namespace game {

/// Looks up texts in the player's language. Its object survives scene loads, so give it one of its
/// own.
class LocalizationManager : public Generic::FirstToWake<LocalizationManager> {
 public:
  using OnLanguageChange = engine::Event<>;

  static constexpr char LOCALIZATION_FOLDER[] = "/Purlmoor_Localization/";
  static constexpr char LOCALIZATION_FILE_NAME[] = "Translation.txt";

  /// The text of the table that it parses when it wakes.
  std::string languageFile;
  /// By language id.
  std::vector<Language> languages;
  OnLanguageChange onLanguageChange;

  /// Of the table's copy in the data folder. Empty until UpdateLocalizationFromSever runs.
  std::string folderpath;
  std::string filepath;
  std::string DOWNLOAD_URL;

  /// The stored id. Setting it refreshes nothing.
  static int currentLanguageID();
  static void SetCurrentLanguageID(int id);

  /// The text in the current language, or else in language 0, or else the plain text on this
  /// object, or else "". A `value` that is not empty takes the place of "<value>" and "<VALUE>".
  std::string GetText(std::string_view key, std::string_view value = "") const;
  /// The same; along with `value`, `value2` takes the place of "<value2>" and "<VALUE2>".
  std::string GetText(std::string_view key, std::string_view value, std::string_view value2) const;
  std::string GetTextReplacement(std::string_view key, std::string_view ToReplace,
                                 std::string_view ReplaceWith) const;

  /// Stores the id and refreshes every text, unless it is the current one.
  void ChangeLanguage(int ID);
  void RefreshTexts() { onLanguageChange.Raise(); }
  /// When the stored id is -1, replaces it by that of the device's language.
  void DetectLanguageAndSetIt();

  /// Replaces every language by those of this table.
  void UpdateLocalizationFile(std::string_view text);
  /// Switches to the table's copy in the data folder, refreshed from LOCALIZATION_URL if set.
  void UpdateLocalizationFromSever();
  /// The same with another address.
  void UpdateLocalizationFrom(std::string url);

  /// Adds a blank after the 6th, 11th, 16th... character, where a line may then break.
  static std::string InsertSpacesInChinese(std::string_view value);
  /// Logs every text.
  void PrintDic() const;

 protected:
  void OnWake() override;

 private:
  const std::string* Find(std::string_view key) const;
  std::string Fallback() const;
  engine::Routine LoadCopy();
  engine::Routine DownloadCopy();
  std::string ReadCopy() const;
  void WriteCopy(std::string_view text) const;
};

}  // namespace game
