#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/game.h"
#include "driver/view.h"

namespace driver {

/// One launch of the whole game, with no window and a simulated clock.
class Session {
 public:
  static constexpr float kFrame = 1.0f / 30;

  /// Runs no frame yet. `onEngineStarted` is the place to subscribe to the log.
  explicit Session(const app::Options& options, const engine::Action& onEngineStarted = nullptr);

  /// Each frame starts only when the stand-ins' thread is idle.
  void RunFrames(long count = 1);
  void Wait(double seconds);
  /// One frame pressed, one frame released.
  void Tap(Point at);
  /// These fingers are down now, and no others. Runs one frame.
  void Touch(const std::vector<Point>& fingers);
  /// Runs one frame.
  void Type(std::string_view text);
  void SetPaused(bool paused);
  void Shot(const std::filesystem::path& file);

  View Look() const { return View::Take(); }
  /// The exceptions that escaped a callback since this was last asked.
  std::vector<std::string> TakeErrors();
  desktop::Phone& Phone() { return game_.Phone(); }

  /// Takes the place of running a frame without drawing it, for whoever wants to draw or time it.
  std::function<void(engine::Engine&)> runFrame;

 private:
  void ListenForErrors();

  std::mutex mutex_;
  std::vector<std::string> errors_;
  engine::Lifetime lifetime_;
  size_t fingersDown_ = 0;
  app::Game game_;
};

}  // namespace driver
