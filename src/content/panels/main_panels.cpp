/*
 * Ties the panel names in Constants to the functions that build them. The table only pairs names
 * with builders; no screen is created here, as each function is handed to Templates to be run
 * later.
 */
#include "content/panels/main_panels.h"

#include "content/panels/boot_panels.h"
#include "content/panels/collection_panels.h"
#include "content/panels/home_panels.h"
#include "content/panels/hud_panel.h"
#include "content/panels/language_panel.h"
#include "content/panels/popups.h"
#include "content/panels/result_panels.h"
#include "engine/scene/templates.h"
#include "game_services/common/constants.h"
#include "game_services/panels/load_panel.h"

namespace content {

using namespace engine;
using namespace game::Generic;

void RegisterMainPanels() {
  const std::pair<const char*, GameObject::Builder> panels[] = {
      {Constants::Panel_Home, BuildHomePanel},
      {Constants::Panel_MetaRoom, BuildMetaRoomPanel},
      {Constants::Panel_taptoContinuePanel, BuildTapToContinue},
      {Constants::Panel_GamePlay, BuildGameplayPanel},
      {Constants::Panel_LevelComplete, BuildLevelCompletePanel},
      {Constants::Panel_ChallengeProgress, BuildChallengeProgressPanel},
      {Constants::Panel_ChallengeComplete, BuildChallengeCompletePanel},
      {Constants::Panel_noInternet, BuildNoInternetPanel},
      {Constants::Panel_Collection, BuildCollectionList},
      {Constants::Panel_flyingRV, BuildFlyingSpoolPanel},
      {Constants::Panel_Language, BuildLanguagePanel},
      {Constants::Panel_RateUs, BuildRateUs},
      {Constants::Panel_notifyPanel, BuildNotifyPanel},
  };
  // The key comes from LoadPanel::ResourceName and not from the bare constant, so that registering
  // and loading agree on one naming rule. A new screen needs a row in the table above to get its
  // template here.
  for (const auto& [name, build] : panels) {
    Templates::Register(game::LoadPanel::ResourceName(name), build);
  }
}

}  // namespace content
