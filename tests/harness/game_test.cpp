#include "harness/game_test.h"

#include "game_services/common/constants.h"

namespace harness {

using namespace game::Generic::Constants;

GameTest::GameTest() : options(app::Options::Defaults()) {
  options.engine.dataDir = dataDir.Path();
  options.engine.seed = 1;
}

void GameTest::Store(const engine::PrefValues& values) {
  Quit();
  engine::PrefsFile file(dataDir.Path());
  engine::PrefValues stored = file.Load();
  for (const auto& [key, value] : values) stored[key] = value;
  file.Write(stored);
}

void GameTest::Launch() {
  Quit();
  session.emplace(options, [this] { log.Listen(); });
  player.emplace(*session);
}

void GameTest::Quit() {
  player.reset();
  session.reset();
}

void GameTest::Start() {
  Launch();
  player->EnterGame();
}

void GameTest::StartAtHome(const engine::PrefValues& values) {
  engine::PrefValues returning = values;
  returning.emplace("FirstPlay", 0);
  Store(returning);
  Start();
}

void GameTest::StartClassic(int levelNumber, const engine::PrefValues& values) {
  Store({{PlayerPrebs_currentLevel, levelNumber - 1}});
  StartAtHome(values);
  Press("Stage_btn");
  player->WaitUntil("the level", [](const driver::View& view) { return !view.spools.empty(); });
}

void GameTest::StartChallenge(int group, int level, const engine::PrefValues& values) {
  constexpr int kChallengeOpensAt = 9;
  Store({{PlayerPrebs_currentLevel, kChallengeOpensAt},
         {PlayerPrebs_ChallengeIndex, group},
         {PLAYERPREFS_ChallengeLevelIndex, level}});
  StartAtHome(values);
  Press("challenege_btn");
  Press("Play_challenge_btn");
  player->WaitUntil("the level", [](const driver::View& view) { return !view.spools.empty(); });
}

}  // namespace harness
