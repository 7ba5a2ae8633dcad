/*
 * Keeps the lit button in step with the stored language. A press stores the id first, then
 * refreshes the texts and the buttons, since both follow from it.
 */
#include "screens/language/language_panel.h"

#include "game_services/localisation/localization_manager.h"

namespace game {

void LanguageSelectionButton::ShowAs(bool active) {
  isActive = active;
  activeObj->SetActive(active);
  inActiveObj->SetActive(!active);
}

void LanguagePanel::Init() {
  for (int id = 0; id < std::ssize(selectionButtons); ++id) {
    // The place in the list overwrites any id set on the button, so reordering the list changes
    // what each button picks.
    selectionButtons[id]->languageID = id;
    Bind(*selectionButtons[id]->btn, [this, id] { Choose(id); });
  }
  Bind(*closeBtn, [this] { Close(); });
  ShowChoice();
}

void LanguagePanel::Choose(int languageID) {
  LocalizationManager::SetCurrentLanguageID(languageID);
  LocalizationManager::Instance().RefreshTexts();
  ShowChoice();
}

void LanguagePanel::ShowChoice() {
  for (const auto& button : selectionButtons) {
    button->ShowAs(button->languageID == LocalizationManager::currentLanguageID());
  }
}

}  // namespace game
