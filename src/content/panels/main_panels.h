#pragma once

namespace content {

/// Registers the templates of the home, room, HUD, result and no-internet screens.
void RegisterMainPanels();

}  // namespace content
