#pragma once

#include "app/options.h"

namespace app {

/// Plays the game in a window until that is closed. `onEngineStarted` is as for Game.
void Play(Options options, const engine::Action& onEngineStarted = nullptr);

}  // namespace app
