/*
 * Gives screens their common plumbing: buttons with effect and sound, opening and closing through
 * LoadPanel, and translated texts. A screen that calls FollowLanguage has its UpdatePanelText run
 * on each language change until OnDisable removes the subscription.
 */
#include "screens/common/screen_panel.h"

#include <fmt/format.h>

#include "game_services/audio/audio_manager.h"
#include "game_services/localisation/localization_manager.h"
#include "game_services/panels/effects_util.h"
#include "game_services/panels/load_panel.h"

namespace game {

using namespace engine;

void ScreenPanel::Bind(Button& button, Action action) {
  // The action is moved into the closure, since the binding outlives this call.
  EffectsUtil::BindButton(button, *this, [action = std::move(action)] {
    AudioManager::Instance().OnButton_Play();
    action();
  });
}

void ScreenPanel::FollowLanguage() {
  if (LocalizationManager* manager = LocalizationManager::Existing()) {
    // UpdatePanelText is virtual, so the pointer to the base method still reaches the subclass's
    // override.
    manager->onLanguageChange.Add(*this, &ScreenPanel::UpdatePanelText);
  }
}

void ScreenPanel::Close() { LoadPanel::Instance().ClosePrefab(Owner()); }

void ScreenPanel::Open(const std::string& name) {
  LoadPanel::Instance().LoadPanelByName(name, LoadPanel::panelParentType::normal);
}

void ScreenPanel::Write(std::initializer_list<Handle<Text>> forms, const std::string& text) {
  for (const Handle<Text>& form : forms) {
    // Empty handles are skipped, so callers can list both forms whichever the template has.
    if (form) form->text = text;
  }
}

std::string ScreenPanel::Translated(std::string_view key) {
  return LocalizationManager::Instance().GetText(key);
}

std::string ScreenPanel::LevelName(int number) {
  return fmt::format("{} {}", Translated("General_70"), number);
}

void ScreenPanel::OnDisable() {
  if (LocalizationManager* manager = LocalizationManager::Existing()) {
    manager->onLanguageChange.Remove(*this, &ScreenPanel::UpdatePanelText);
  }
}

}  // namespace game
