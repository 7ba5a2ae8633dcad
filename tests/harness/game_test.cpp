#include "harness/game_test.h"

namespace harness {

GameTest::GameTest() : Playground(dataDir.Path()) {
  onEngineStarted = [this] { log.Listen(); };
}

std::vector<std::string> GameTest::UnexpectedErrors() const {
  std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
  std::erase(errors, "[nubo] Could not fetch queue data after 3 failed attempts.");
  return errors;
}

}  // namespace harness
