/*
 * A click logs, plays the button sound and asks LoadPanel for the language panel by name. The
 * handler captures nothing and reaches the managers through their singletons when it runs.
 */
#include "screens/language/language_panel_loader.h"

#include "engine/core/debug.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/common/constants.h"
#include "game_services/panels/load_panel.h"

namespace game {

void LanguagePanelLoader::OnStart() {
  languagePanelLoadBtn->onClick.Add(*this, [] {
    engine::Debug::Log("Language Button Clicked");
    AudioManager::Instance().OnButton_Play();
    LoadPanel::Instance().LoadPanelByName(Generic::Constants::Panel_Language,
                                          LoadPanel::panelParentType::normal);
  });
}

}  // namespace game
