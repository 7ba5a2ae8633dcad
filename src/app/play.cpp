/*
 * Opens the window before building the game, and audio after it. Locals go in reverse order, so
 * the game is destroyed while the window still exists.
 */
#include "app/play.h"

#include "app/game.h"
#include "desktop/window/window.h"
#include "engine/audio/audio_device.h"

namespace app {

void Play(Options options, const engine::Action& onEngineStarted) {
  options.engine.headless = false;
  desktop::Window window("Skeinora", options.engine.width, options.engine.height);
  Game game(options, onEngineStarted);
  engine::AudioDevice::Open();
  window.Run(game.Engine());
}

}  // namespace app
