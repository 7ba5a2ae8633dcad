/*
 * Starts an engine for each test and steps it by hand, either in frames of fixed length or, while
 * waiting for other threads, in frames that take no game time.
 */
#include "support/engine_test.h"

#include <cmath>
#include <thread>

#include "engine/storage/paths.h"

namespace support {

// The data folder is declared before the options, so its path exists when they are filled in.
EngineTest::EngineTest()
    : options{.assets = engine::Paths::DefaultAssets(), .dataDir = dataDir.Path(), .seed = 1} {
  Relaunch();
}

void EngineTest::Relaunch() {
  // The old engine is destroyed before the new one is built, so two never share the data folder.
  engine.emplace(options);
  log.Listen();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
}

void EngineTest::RunSeconds(float seconds) {
  // Rounding keeps a quotient just below a whole number from losing a frame.
  RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
  return Eventually(condition, [this] { engine->RunFrame(0); });
}

bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (step) step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace support
