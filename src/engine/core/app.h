#pragma once

#include "engine/core/event.h"

namespace engine {

/// The running app as a whole.
class App {
 public:
  /// The owner of whatever lasts until shutdown.
  static const Lifetime& Owner();

  /// Raised at shutdown, after the scene objects are gone and before any AppState is. Whoever owns
  /// a thread joins it here.
  static Event<>& Stopping();

  /// True while the app is in the background. Any thread.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// True when no person is watching: there is no window and the clock is simulated. Any thread.
  static bool IsHeadless();
  static void SetHeadless(bool headless);

  /// The most frames a second that the host should run.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
