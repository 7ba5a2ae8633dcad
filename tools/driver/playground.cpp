/*
 * Brings the game to a chosen place by writing preferences while it is stopped, then launching it
 * and pressing buttons. The Start methods build on Store and Launch, and end with a Player that is
 * ready to act. Session and player exist only between Launch and Quit.
 */
#include "driver/playground.h"

#include "game_services/common/constants.h"

namespace driver {

using namespace game::Generic::Constants;

Playground::Playground(const std::filesystem::path& dataDir) : options(app::Options::Defaults()) {
  options.engine.dataDir = dataDir;
  options.engine.seed = 1;
}

void Playground::Store(const engine::PrefValues& values) {
  Quit();
  engine::PrefsFile file(options.engine.dataDir);
  engine::PrefValues stored = file.Load();
  for (const auto& [key, value] : values) stored[key] = value;
  file.Write(stored);
}

void Playground::Launch() {
  Quit();
  session.emplace(options, onEngineStarted);
  // Constructing the session runs no frame, so even the first one uses this.
  session->runFrame = runFrame;
  player.emplace(*session);
}

void Playground::Quit() {
  // The player refers to the session, so it goes first.
  player.reset();
  session.reset();
}

void Playground::Start() {
  Launch();
  player->EnterGame();
}

void Playground::StartAtHome(const engine::PrefValues& values) {
  engine::PrefValues returning = values;
  // emplace keeps a FirstPlay that the caller gave.
  returning.emplace("FirstPlay", 0);
  Store(returning);
  Start();
}

void Playground::StartClassic(int levelNumber, const engine::PrefValues& values) {
  // Stored counted from 0: level 5 is kept as 4. The caller's values are written later and can
  // replace it.
  Store({{PlayerPrebs_currentLevel, levelNumber - 1}});
  StartAtHome(values);
  Press("Stage_btn");
  player->WaitUntil("the level", [](const View& view) { return !view.spools.empty(); });
}

void Playground::StartChallenge(int group, int level, const engine::PrefValues& values) {
  constexpr int kChallengeOpensAt = 9;
  Store({{PlayerPrebs_currentLevel, kChallengeOpensAt},
         {PlayerPrebs_ChallengeIndex, group},
         {PLAYERPREFS_ChallengeLevelIndex, level}});
  StartAtHome(values);
  Press("challenege_btn");
  Press("Play_challenge_btn");
  player->WaitUntil("the level", [](const View& view) { return !view.spools.empty(); });
}

}  // namespace driver
