#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/data/progress.h"
#include "harness/game_test.h"
#include "soak/scale.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace soak {
namespace {

using nlohmann::json;

constexpr int kShards = 4;
constexpr int kKills = 200;
constexpr char kLevelKey[] = "PlayerPrebs_currentLevel";

class KillTest : public harness::GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Throws if the file is ever seen half written.
  json Stored() const { return json::parse(*engine::ReadFile(dataDir.Path() / "prefs.json")); }
};

double CoinsIn(const json& stored) {
  const std::string text = stored.value("Currency", "0-0");
  const size_t dash = text.find('-');
  return std::round(std::stod(text.substr(0, dash)) *
                    std::pow(10, std::stoi(text.substr(dash + 1))));
}

TEST_P(KillTest, TheNextLaunchHasAllThatWasWritten) {
  // A command that doesn't fit the moment is refused at once, so this wins level after level.
  std::string play = "enter\n";
  for (int level = 0; level < 20; ++level) {
    play +=
        "wait 0.5\npress tapToContinue\nwait 0.5\npress Stage_btn\nsolve\nsew\nwait 1.5\npress "
        "Next\nwait 1\n";
  }
  engine::RandomSource chance(GetParam());
  int killsAfterProgress = 0;
  for (int kill = 0; kill < Scaled(kKills) / kShards; ++kill) {
    const int firstLevel = chance.Range(0, 10) * 5;
    Store({{"FirstPlay", 0}, {kLevelKey, firstLevel}});
    const json before = Stored();
    support::Process game("skeinora-drive", {"--data-dir", dataDir.Path()}, play);

    // The moment is counted in commands, so that it falls in play however fast the machine is.
    const auto commands = static_cast<size_t>(chance.Range(0, 36));
    ASSERT_TRUE(support::Eventually([&] { return game.OutputLines().size() >= commands; },
                                    [&] { Stored(); }));
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20'000)));
    const json written = Stored();
    game.Kill();
    ASSERT_EQ(game.Wait(), -SIGKILL);

    Start();
    ASSERT_GE(game::Progress::ClassicLevel(), written[kLevelKey]);
    ASSERT_GE(static_cast<double>(game::CurrencyHandler::Instance().Currency()) + 0.5,
              CoinsIn(written));
    ASSERT_FALSE(log.Contains("damaged"));
    killsAfterProgress += CoinsIn(written) > CoinsIn(before);
  }
  EXPECT_GE(killsAfterProgress, Scaled(kKills) / kShards / 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Range(0, kShards));

}  // namespace
}  // namespace soak
