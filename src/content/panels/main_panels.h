#pragma once

namespace content {

/// Registers the template of every screen.
void RegisterMainPanels();

}  // namespace content
