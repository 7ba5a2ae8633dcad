/*
 * Starts and stops the game in a fixed order: engine and phone are members built first, then come
 * the hook, the content, the SDK and the first scene. Shutting down, the engine quits before the
 * SDK, while both members still exist.
 */
#include "app/game.h"

#include "app/sdk.h"
#include "content/scenes/content_check.h"
#include "content/scenes/scenes.h"
#include "engine/core/debug.h"
#include "engine/scene/scenes.h"
#include "game_services/common/constants.h"

namespace app {

using desktop::Phone;

Game::Game(const Options& options, const engine::Action& onEngineStarted)
    : engine_(options.engine),
      phone_(options.device, options.engine.headless ? Phone::Mode::Simulated : Phone::Mode::Real) {
  if (onEngineStarted) onEngineStarted();
  content::RegisterContent();
  content::CheckContent();
  LoadSdk();
  engine::Scenes::LoadFirst(game::Generic::Constants::SceneName_init);
}

Game::~Game() {
  engine_.Quit();
  engine::Guarded(ShutDownSdk);
}

}  // namespace app
