#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "harness/game_test.h"
#include "soak/scale.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

constexpr char kLevelKey[] = "PlayerPrebs_currentLevel";
constexpr char kPrivacyKey[] = "consent_status_PrivacyPolicy";
constexpr char kAnalyticsKey[] = "consent_status_Analytics";
const engine::PrefValues kReturning = {
    {"FirstPlay", 0}, {kPrivacyKey, 1}, {kAnalyticsKey, 1}, {kLevelKey, 3}};

ordered_json Shipped() {
  return ordered_json::parse(
      *engine::ReadFile(engine::Paths::DefaultAssets() / "Core/config.json"));
}

/// The path to every value of the shipped configuration, sections included, as patch keys.
std::vector<std::vector<std::string>> PathsIn(const ordered_json& value,
                                              std::vector<std::string> above = {}) {
  std::vector<std::vector<std::string>> paths;
  if (!above.empty()) paths.push_back(above);
  size_t index = 0;
  for (const auto& [key, member] : value.items()) {
    std::vector<std::string> path = above;
    path.push_back(value.is_array() ? std::to_string(index++) : key);
    if (member.is_structured()) {
      std::ranges::move(PathsIn(member, path), std::back_inserter(paths));
    } else {
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

/// A patch that gives the value at the path another value. An array's elements are patched by
/// their indices, as keys.
std::string PatchOf(const std::vector<std::string>& path, const ordered_json& value) {
  ordered_json patch = value;
  for (auto key = path.rbegin(); key != path.rend(); ++key) patch = ordered_json{{*key, patch}};
  return patch.dump();
}

const ordered_json kKinds[] = {nullptr,      "text", 7, ordered_json::array({1}),
                               {{"a", "1"}}, true,   ""};

/// Plays with patches on the server that a hostile one might send.
class PatchNeighbours : public harness::GameTest {
 protected:
  bool IsStored() const { return fs::exists(dataDir.Path() / "lastPatch.json"); }

  void Begin(bool returning) {
    Quit();
    for (const auto& entry : fs::directory_iterator(dataDir.Path())) fs::remove_all(entry);
    if (returning) Store(kReturning);
    log.Clear();
  }

  /// Launches and plays until the game shows. Whether the privacy popup came on the way.
  bool EnterGame() {
    Launch();
    const driver::View first = player->WaitUntil("the game or its popup", [](const auto& now) {
      return !now.spools.empty() || now.HasScreen("HomePanel") || now.Button("accept");
    });
    player->EnterGame();
    Wait(0.5);
    return first.Button("accept") != nullptr;
  }

  /// A player is in the game at the first launch under the patch, with progress and answers kept,
  /// and is never asked twice. A patch may ask for a consent that was never answered, and may ask
  /// a new player for less than the shipped configuration does.
  void ExpectTheGameOpens(const std::string& patch, bool returning) {
    Begin(returning);
    options.device.remoteConfig = desktop::StringMap{{"CORE_CONFIG_DIFF", patch}};
    Launch();
    ASSERT_TRUE(Soon([&] { return IsStored() || log.Contains("patch has been refused"); }));
    for (int launch = 0; launch < 2; ++launch) {
      SCOPED_TRACE(testing::Message() << "launch " << launch);
      bool asked = false;
      ASSERT_NO_THROW(asked = EnterGame());
      if (launch > 0 || returning) {
        EXPECT_TRUE(!asked || (launch == 0 && AnsweredOtherThanTheShipped())) << asked;
      } else {
        EXPECT_TRUE(asked);
      }
      EXPECT_EQ(engine::Prefs::GetInt(kPrivacyKey), 1);
      if (returning) {
        EXPECT_EQ(engine::Prefs::GetInt(kAnalyticsKey), 1);
      }
      EXPECT_EQ(engine::Prefs::GetInt(kLevelKey), returning ? 3 : 0);
    }
  }

  /// Whether a consent that the shipped configuration doesn't ask for has been answered.
  static bool AnsweredOtherThanTheShipped() {
    return engine::Prefs::GetInt("consent_status_Profiling") != 0 ||
           engine::Prefs::GetInt("consent_status_Over16YearsOld") != 0;
  }
};

/// One section of the shipped configuration, for a new or a returning player.
class EveryValue : public PatchNeighbours,
                   public testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(EveryValue, OfEveryKindOpensTheGameAtItsFirstLaunch) {
  const auto& [section, returning] = GetParam();
  const ordered_json shipped = Shipped();
  // Every case, or under the sanitizers an even share of them.
  const int every = 100 / Scaled(100);
  int count = 0;
  for (const auto& path : PathsIn(shipped.at(section), {section})) {
    for (const ordered_json& kind : kKinds) {
      if (count++ % every != 0) continue;
      const std::string patch = PatchOf(path, kind);
      SCOPED_TRACE(patch);
      ExpectTheGameOpens(patch, returning);
      if (HasFatalFailure()) return;
    }
  }
}

std::vector<std::string> Sections() {
  const ordered_json shipped = Shipped();
  std::vector<std::string> names;
  for (const auto& [name, section] : shipped.items()) names.push_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Sections, EveryValue,
                         testing::Combine(testing::ValuesIn(Sections()), testing::Bool()),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param);
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name + (std::get<1>(info.param) ? "Returning" : "New");
                         });

}  // namespace
}  // namespace soak
