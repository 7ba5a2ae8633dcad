#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/data/progress.h"
#include "harness/game_test.h"
#include "sdk_core/runtime/container/core.h"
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

class PatchKillTest : public harness::GameTest {
 protected:
  static constexpr char kPrivacy[] = "privacyPolicyUrl";
  static constexpr char kTerms[] = "termsOfServiceUrl";

  static std::string Patch(const char* key, const char* url) {
    return json{{"core_applicationMetadata", {{key, url}}}}.dump();
  }
  static std::string Url(const char* key) {
    return Halvex::Core::Config()
        .GetProperty(std::string("core_applicationMetadata/") + key)
        ->Value();
  }
  void LaunchWithPatch(const std::optional<std::string>& patch) {
    options.device.remoteConfig.reset();
    if (patch) options.device.remoteConfig = {{{"CORE_CONFIG_DIFF", *patch}}};
    Start();
  }

  const json shipped =
      json::parse(*engine::ReadFile(engine::Paths::DefaultAssets() / "Core/config.json"))
          .at("core_applicationMetadata");
};

TEST_F(PatchKillTest, AKillBetweenAPatchsTwoWritesLeavesTheEarlierPairWhole) {
  // The first patch opens the game at the next launch, and is kept.
  LaunchWithPatch(Patch(kPrivacy, "http://127.0.0.1/a"));
  LaunchWithPatch(std::nullopt);
  Quit();

  // The patch is written through a pipe that nobody reads. Its writer waits there until it is
  // killed, after the counter-patch has reached the disk.
  const std::vector<std::filesystem::path> stuck = {dataDir.Path() / "lastPatch.json.tmp",
                                                    dataDir.Path() / "lastPatch.json.new.tmp"};
  for (const auto& pipe : stuck) ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto counterPatchIsWritten = [&] {
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
      const std::string name = file.path().filename();
      const bool isCounterPatch = name.starts_with("lastCounterPatch") && !name.ends_with(".tmp");
      if (isCounterPatch &&
          engine::ReadFile(file.path()).value_or("").find(kTerms) != std::string::npos)
        return true;
    }
    return false;
  };
  const auto device = dataDir.Path() / "device.json";
  const json profile{{"remoteConfig", {{"CORE_CONFIG_DIFF", Patch(kTerms, "http://127.0.0.1/b")}}}};
  ASSERT_FALSE(engine::WriteFileAtomically(device, profile.dump()));
  support::Process game("skeinora-drive", {"--data-dir", dataDir.Path(), "--device", device},
                        "enter\nwait 30\n");
  ASSERT_TRUE(support::Eventually(counterPatchIsWritten));
  game.Kill();
  ASSERT_EQ(game.Wait(), -SIGKILL);
  for (const auto& pipe : stuck) std::filesystem::remove(pipe);

  LaunchWithPatch(std::nullopt);
  EXPECT_EQ(Url(kPrivacy), "http://127.0.0.1/a");
  EXPECT_EQ(Url(kTerms), shipped.at(kTerms));

  // The next patch undoes the earlier one, and is undone in its turn.
  LaunchWithPatch(Patch(kTerms, "http://127.0.0.1/c"));
  EXPECT_EQ(Url(kPrivacy), shipped.at(kPrivacy));
  EXPECT_EQ(Url(kTerms), "http://127.0.0.1/c");
  LaunchWithPatch("{}");
  EXPECT_EQ(Url(kPrivacy), shipped.at(kPrivacy));
  EXPECT_EQ(Url(kTerms), shipped.at(kTerms));
}

// A kill may fall on any write of a patch and of its trial: while it is stored, at the start of a
// launch under it, at the privacy popup, at its answer, as the game opens, or as the patch is
// refused. The killed launch is the one that may fail the patch; the next opens the game.
class PatchTrialKillTest : public harness::GameTest, public testing::WithParamInterface<int> {
 protected:
  bool Exists(const char* name) const { return std::filesystem::exists(dataDir.Path() / name); }

  /// Runs the driver with the patch on the server, and kills it at some moment of its launch.
  void PlayAndKill(engine::RandomSource& chance, const std::string& patch) {
    const auto device = dataDir.Path() / "device.json";
    ASSERT_FALSE(engine::WriteFileAtomically(
        device, json{{"remoteConfig", {{"CORE_CONFIG_DIFF", patch}}}}.dump()));
    support::Process game("skeinora-drive", {"--data-dir", dataDir.Path(), "--device", device},
                          "enter\nwait 2\n");
    // A launch takes some tenths of a second; a kill after it finds the game done.
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 500'000)));
    game.Kill();
    const int status = game.Wait();
    ASSERT_TRUE(status == -SIGKILL || status == 0) << status;
    std::filesystem::remove(device);
  }
};

TEST_P(PatchTrialKillTest, TheLaunchAfterAKillOpensTheGameAndAsksNothingTwice) {
  const char* patches[] = {
      R"({"core_applicationMetadata":{"termsOfServiceUrl":"http://127.0.0.1/terms"}})",
      R"({"servicesFacade":{"waitForRemoteConfig":true,
          "servicesConfig":{"assetsServiceType":"No.Such"}}})",
      R"({"servicesFacade":{"waitForRemoteConfig":true},
          "consent":{"consentTypeViewConfigurations":{"3":{"consentType":16,
          "consentViewTypeName":"Halvex.Privacy.AdvertisingIdentifierConsentView",
          "askForConsentAutomatically":true}}}})",
  };
  engine::RandomSource chance(GetParam());
  for (int kill = 0; kill < Scaled(100) / kShards; ++kill) {
    const bool returning = chance.Range(0, 2) == 1;
    const std::string patch = patches[chance.Range(0, 3)];
    SCOPED_TRACE(testing::Message()
                 << "kill " << kill << (returning ? ", returning: " : ", new: ") << patch);
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
      std::filesystem::remove_all(entry);
    }
    if (returning) {
      Store({{"FirstPlay", 0},
             {kLevelKey, 3},
             {"consent_status_PrivacyPolicy", 1},
             {"consent_status_Analytics", 1}});
    }
    // The first kill falls while the patch may be stored, the second under it.
    PlayAndKill(chance, patch);
    PlayAndKill(chance, patch);
    ASSERT_EQ(Exists("lastPatch.json"), Exists("lastCounterPatch.json"));

    options.device.remoteConfig = {{{"CORE_CONFIG_DIFF", patch}}};
    const json before = json::parse(engine::ReadFile(dataDir.Path() / "prefs.json").value_or("{}"));
    const bool answered = before.value("consent_status_PrivacyPolicy", 0) == 1;
    for (int launch = 0; launch < 2; ++launch) {
      Launch();
      const driver::View first = player->WaitUntil("the game or its popup", [](const auto& now) {
        return !now.spools.empty() || now.HasScreen("HomePanel") || now.Button("accept");
      });
      EXPECT_EQ(first.Button("accept") != nullptr, !answered && launch == 0) << launch;
      ASSERT_NO_THROW(player->EnterGame());
      Wait(0.5);
      EXPECT_EQ(engine::Prefs::GetInt("consent_status_PrivacyPolicy"), 1);
      EXPECT_EQ(engine::Prefs::GetInt("consent_status_Analytics"), 1);
      EXPECT_EQ(engine::Prefs::GetInt(kLevelKey), returning ? 3 : 0);
    }
    ASSERT_FALSE(log.Contains("damaged"));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PatchTrialKillTest, testing::Range(0, kShards));

}  // namespace
}  // namespace soak
