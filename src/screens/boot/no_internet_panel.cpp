/*
 * Binds the button once, at start, to load the init scene; the panel itself makes no network
 * check.
 */
#include "screens/boot/no_internet_panel.h"

#include "engine/scene/scenes.h"
#include "game_services/common/constants.h"
#include "game_services/panels/effects_util.h"

namespace game {

void NoInternetPanel::OnStart() {
  EffectsUtil::BindButton(*GotItBtn, *this,
                          [] { engine::Scenes::Load(Generic::Constants::SceneName_init); });
}

}  // namespace game
