#include "harness/game_test.h"

namespace harness {

GameTest::GameTest() : Playground(dataDir.Path()) {
  onEngineStarted = [this] { log.Listen(); };
}

}  // namespace harness
