#pragma once

#include <gmock/gmock.h>

#include "driver/playground.h"
#include "support/log_recorder.h"
#include "support/temp_folder.h"

namespace harness {

/// What must exist before the game is launched, and until it has quit.
struct Surroundings {
  support::TempFolder dataDir;
  std::optional<support::TempFolder> changedAssets;
  support::LogRecorder log;
};

/// A test of the whole game, played by touch on the simulated clock, with a data folder of its own.
class GameTest : public testing::Test, protected Surroundings, protected driver::Playground {
 protected:
  GameTest();

  /// The errors in the log, but for the one that a run without the ad server must leave there.
  std::vector<std::string> UnexpectedErrors() const;

  /// From the next launch on, this address takes the place of the shipped ad server's.
  void UseAdServer(std::string_view url);
  /// Runs frames until the condition holds. The network takes real time, and none of the game's.
  [[nodiscard]] bool Soon(const std::function<bool()>& condition);
};

}  // namespace harness
