#pragma once

#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game_services/audio/setting_controller.h"
#include "game_services/panels/load_panel.h"

namespace content {

struct MainUi {
  game::LoadPanel& loadPanel;
  /// The wallet and the settings, which stand over all screens but the top layer's.
  engine::GameObject& defaultPanel;
  game::SettingController& settings;
  /// For what belongs above every screen.
  engine::GameObject& canvas;
};

/// Adds the main scene's lasting UI: the event system, the touch receiver, the screens' layers with
/// their loader, the wallet and the settings. Call it while the scene is being built.
MainUi AddMainUi(engine::GameObject& parent);

/// The wallet's coin and tag, in the top left corner. Returns the text for the balance.
engine::Text& AddWalletDisplay(engine::GameObject& parent);

/// Where the wallet's coin is on the screen, for coins to fly to.
engine::Area WalletCoinArea();

/// The settings button, in the top right corner.
engine::Area SettingsButtonArea();

}  // namespace content
