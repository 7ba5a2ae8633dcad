#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The only clocks that the game and the SDK read. They move once a frame. Readable from any
/// thread.
class Time {
 public:
  /// Sums of frame times are inexact; a wait that is this close to its end has ended.
  static constexpr double kTolerance = 1e-5;

  /// Seconds of game time in this frame: scaled, and limited after a hitch.
  static float Delta();
  static float UnscaledDelta();
  /// The step that authored sampling densities are measured in.
  static constexpr float FixedDelta() { return 0.02f; }

  /// Seconds since launch.
  static double Now();
  static double UnscaledNow();
  static std::int64_t FrameCount();

  /// The date and time: the machine's, or in a headless app the launch time plus UnscaledNow.
  static std::chrono::system_clock::time_point WallClock();

  static float Scale();
  static void SetScale(float scale);

  /// Begins a frame. For the engine.
  static void Advance(float seconds);
};

}  // namespace engine
