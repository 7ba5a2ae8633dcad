#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/log_recorder.h"
#include "support/temp_folder.h"

namespace support {

/// A test with a running engine, an empty scene, the shipped assets and a data folder of its own.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  EngineTest();

  /// Quits and launches again on the same data folder, with `options` as they are now.
  void Relaunch();
  void Quit() { engine.reset(); }

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Runs frames that take no game time while other threads work, until the condition holds.
  /// False when it still doesn't after half a minute.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

  TempFolder dataDir;
  LogRecorder log;
  engine::EngineOptions options;
  std::optional<engine::Engine> engine;
};

/// Calls `step` until the condition holds, letting other threads run in between. False when it
/// still doesn't after half a minute of real time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              const std::function<void()>& step = nullptr);

}  // namespace support
