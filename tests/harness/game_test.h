#pragma once

#include <gmock/gmock.h>

#include "driver/playground.h"
#include "support/log_recorder.h"
#include "support/temp_folder.h"

namespace harness {

/// What must exist before the game is launched, and until it has quit.
struct Surroundings {
  support::TempFolder dataDir;
  support::LogRecorder log;
};

/// A test of the whole game, played by touch on the simulated clock, with a data folder of its own.
class GameTest : public testing::Test, protected Surroundings, protected driver::Playground {
 protected:
  GameTest();

  /// The errors in the log, but for the one that a run without the ad server must leave there.
  std::vector<std::string> UnexpectedErrors() const;
};

}  // namespace harness
