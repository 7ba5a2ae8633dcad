/*
 * Gives whole-game tests a log that listens once the engine has started, a way to redirect the ad
 * server, and waiting that leaves the game's clock alone.
 */
#include "harness/game_test.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace harness {

namespace fs = std::filesystem;

GameTest::GameTest() : Playground(dataDir.Path()) {
  onEngineStarted = [this] { log.Listen(); };
}

std::vector<std::string> GameTest::UnexpectedErrors() const {
  std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
  std::erase(errors, "[nubo] Could not fetch queue data after 3 failed attempts.");
  return errors;
}

void GameTest::UseAdServer(std::string_view url) {
  const fs::path assets = changedAssets.emplace().Path();
  const fs::path shipped = std::exchange(options.engine.assets, assets);
  for (const fs::path& entry : fs::directory_iterator(shipped)) {
    fs::create_symlink(entry, assets / entry.filename());
  }
  for (const fs::path file : {"Core/config.json", "Android/AndroidConfiguration.plist"}) {
    constexpr std::string_view kShipped = "http://127.0.0.1:8765";
    std::string text = engine::ReadFile(shipped / file).value();
    for (size_t at = 0; (at = text.find(kShipped, at)) != text.npos; ++at) {
      text.replace(at, kShipped.size(), url);
    }
    // The folder here is a link, and removing it leaves the shipped folder untouched. Writing
    // through the link would change the shipped file instead.
    fs::remove(assets / file.parent_path());
    EXPECT_FALSE(engine::WriteFileAtomically(assets / file, text));
  }
}

bool GameTest::Soon(const std::function<bool()>& condition) {
  // Frames of zero length let real network time pass while the simulated clock stands still. The
  // usual frame function must be put back before returning, or later waits would never advance.
  const auto usual = std::exchange(session->runFrame, [](auto& engine) { engine.RunFrame(0); });
  const bool held = support::Eventually(condition, [this] { session->RunFrames(); });
  session->runFrame = usual;
  return held;
}

}  // namespace harness
