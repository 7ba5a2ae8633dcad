#pragma once

#include "app/options.h"
#include "desktop/phone.h"
#include "engine/engine.h"

namespace app {

/// The whole game, wired up and about to show its boot scene. The window and the driver both run
/// one of these; they differ only in where input and time come from.
class Game {
 public:
  /// `onEngineStarted` runs before anything else is set up. Throws for a missing or damaged asset.
  explicit Game(const Options& options, const engine::Action& onEngineStarted = nullptr);
  ~Game();

  engine::Engine& Engine() { return engine_; }
  desktop::Phone& Phone() { return phone_; }

 private:
  engine::Engine engine_;
  desktop::Phone phone_;
};

}  // namespace app
