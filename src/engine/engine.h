#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/event.h"
#include "engine/core/screen.h"

namespace engine {

struct EngineOptions {
  std::filesystem::path assets;
  std::filesystem::path dataDir;
  std::uint64_t seed = 0;
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  /// No window, no sound device, and a simulated clock.
  bool headless = true;
};

/// The running app, from launch to shutdown. One exists at a time, and the thread that made it is
/// the main thread. The host feeds it input and tells it how long each frame is.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame. `draw` is called at the point of the frame where drawing belongs.
  void RunFrame(float seconds, const Action& draw = nullptr);

  /// Moves the app to the background or the foreground.
  void SetPaused(bool paused);

  /// Tells the components that the app is quitting, then destroys every object. The destructor
  /// does this if the host has not.
  void Quit();

 private:
  bool hasQuit_ = false;
};

}  // namespace engine
