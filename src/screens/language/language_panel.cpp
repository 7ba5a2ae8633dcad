#include "screens/language/language_panel.h"

#include "game_services/audio/audio_manager.h"
#include "game_services/localisation/localization_manager.h"
#include "game_services/panels/effects_util.h"
#include "game_services/panels/load_panel.h"

namespace game {

void LanguageSelectionButton::ShowAs(bool active) {
  isActive = active;
  activeObj->SetActive(active);
  inActiveObj->SetActive(!active);
}

void LanguagePanel::Init() {
  for (int id = 0; id < std::ssize(selectionButtons); ++id) {
    selectionButtons[id]->languageID = id;
    EffectsUtil::BindButton(*selectionButtons[id]->btn, *this, [this, id] { Choose(id); });
  }
  EffectsUtil::BindButton(*closeBtn, *this, &LanguagePanel::Close);
  ShowChoice();
}

void LanguagePanel::Choose(int languageID) {
  AudioManager::Instance().OnButton_Play();
  LocalizationManager::SetCurrentLanguageID(languageID);
  LocalizationManager::Instance().RefreshTexts();
  ShowChoice();
}

void LanguagePanel::ShowChoice() {
  for (const auto& button : selectionButtons) {
    button->ShowAs(button->languageID == LocalizationManager::currentLanguageID());
  }
}

void LanguagePanel::Close() {
  AudioManager::Instance().OnButton_Play();
  LoadPanel::Instance().ClosePrefab(Owner());
}

}  // namespace game
