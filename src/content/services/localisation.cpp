/*
 * Holds the shipped translation table and checks text keys against it.
 */
#include "content/services/localisation.h"

#include "engine/core/app_state.h"
#include "game_services/localisation/localization_manager.h"

namespace content {

using namespace engine;

const std::string& Translations() {
  struct ShippedTable {
    std::string text = game::LoadTranslationAsset();
  };
  return AppState<ShippedTable>().text;
}

std::string ReadTextKey(const engine::JsonAsset& value) {
  std::string key = value.AsString();
  // The newline and the tab let only a whole key at the start of a line match: "play" isn't found
  // in lines that begin with "replay" or "play_again".
  if (Translations().find('\n' + key + '\t') == std::string::npos) {
    value.Fail("the translation table has no " + key);
  }
  return key;
}

void AddLocalisation(GameObject& parent) {
  if (game::LocalizationManager::Existing()) return;
  parent.AddChild("LocalizationManager").Add<game::LocalizationManager>().languageFile =
      Translations();
}

}  // namespace content
