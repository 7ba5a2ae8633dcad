/*
 * Plays the whole game on spoilt input and fails on whatever throws or is logged as an exception.
 * Each test hands Fuzz one round as a lambda: it spoils preferences, remote values, patches,
 * translations or server answers, puts them in place and drives the game through its screens, ads
 * and levels. Fuzz clears the folder and the log from round to round, and Noted gathers inputs for
 * the message. The mutator runs on between rounds, so to repeat a failing round the earlier ones
 * must be played first.
 */
#include <nlohmann/json.hpp>

#include "ad_server/ad_server.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "game_services/localisation/hindi_corrector.h"
#include "game_services/localisation/localization_manager.h"
#include "game_services/localisation/translation_table.h"
#include "harness/game_test.h"
#include "monetisation/facade/bvsdk.h"
#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/runtime/container/core.h"
#include "soak/fuzz/mutator.h"
#include "soak/fuzz/samples.h"
#include "soak/scale.h"
#include "support/loopback_server.h"

namespace soak {
namespace {

using desktop::StringMap;
using driver::View;
using engine::ReadFile;
using nlohmann::json;
using Tenvora::Brevio::BVSDK;
using Reply = support::LoopbackServer::Reply;

constexpr int kShards = 4;
constexpr int kFewestRounds = 3;
constexpr char kPolicyKey[] = "consent_status_PrivacyPolicy";
constexpr int kDenied = 2;

// Every key that the game or the SDK stores.
constexpr std::string_view kPreferences = R"({
  "FirstPlay": 0, "PlayerPrebs_currentLevel": 4, "PlayerPrebs_currentRoomIndex": 0,
  "ChallengeIndex": 1, "challengeLevelIndex": 2, "selectedSpoolIndex": 1, "selectedThemeIndex": 2,
  "currentAutoFillCount": 1, "currentExtraSpoolCount": 1, "Currency": "0.25-3", "RateClick": 0,
  "currentLanguageID": 3, "SFX": 1, "Music": 0, "Haptic": 1, "IsHapticOn": 1,
  "consent_status_PrivacyPolicy": 1, "consent_status_Analytics": 1,
  "consent_status_AdvertisingIdentifier": 2, "consent_status_Profiling": 0,
  "consent_status_Over16YearsOld": 0, "Core_LastPatchId": "", "Core_PatchedConfigHash": "",
  "BVSDK_FIRST_SESSION": 0, "BVSDK_NO_ADS": 0, "BVSDK_ad_source": "organic",
  "BV_LIFETIME_REVENUE": "0.095", "bvsdk_showed_video": 3, "bvsdk_canceled_video": 1,
  "event_ad_revenue_over_0_1_tracked": 0, "MP_IMP_LIST": "[]"})";
constexpr std::string_view kImpressions =
    R"([{"ad_mediation": "MoPub", "revenue": 0.01, "event_timestamp": "1700000000"}, {"a": [1]}])";

// Numbers and flags are strings too, as SpoiltTexts reads the sample into a StringMap.
constexpr std::string_view kRemoteValues = R"({
  "interstitial_interval_secs_stitch_game": "5", "interstitial_interval_sort_game": "5",
  "interstitial_display_level_complete": "1,5,7", "thread_stich_speed": "1",
  "interstitial_display_level_complete_challenge": "2", "is_is_rv_is_delay_secs": "1",
  "ad_logic_1": "true", "ad_logic_2": "true", "local_push_notification_active": "true",
  "local_notification_interval_time_hours": "24", "rv_auto_fill_allocation": "2",
  "BannerRefreshTime": "2", "NuboBannerInterval": "2", "NuboInterstitialInterval": "2",
  "NuboRewardedInterval": "2", "CpInterstitialPossibleFirst": "TRUE",
  "CpRewardedPossibleFirst": "TRUE", "TESTER_GUI_ON": "TRUE", "IS_TEST_SUITE_ON": "FALSE",
  "AF_TRACKING_IMPRESSION": "TRUE", "FB_TRACKING_IMPRESSION": "TRUE",
  "BVSDK_SHOW_IDFA_POPUP": "TRUE", "BVSDK_DISABLE_SENDING_IMPRESSION_DATA_IS": "FALSE",
  "ironsource_custom_segment_name_1": "tier", "ironsource_custom_segment_value_1": "gold"})";
constexpr std::string_view kAttribution =
    R"({"af_status": "Non-organic", "media_source": "some-network", "campaign": "spring"})";
constexpr std::string_view kLaunchExtras = R"({"google.message_id": "7", "tenvora.gift": "5"})";
constexpr std::string_view kPush = R"({"from": "1", "data": {"tenvora.gift": 5, "more": [true]}})";

/// The whole game, with a loopback server in the place of the publisher's.
class GameFuzz : public harness::GameTest, public testing::WithParamInterface<int> {
 protected:
  GameFuzz() {
    UseAdServer(server.Url());
    server.On("/", Reply{});
  }
  // The members, the server among them, are gone before the base's destructor runs, so the game
  // has to quit here.
  ~GameFuzz() override { Quit(); }

  /// Each round starts on an empty data folder. An exception, escaped or thrown, ends the test.
  void Fuzz(int rounds, const std::function<void()>& play) {
    // A failure ends the loop before the next round would wipe the folder. Options, server answers
    // and clicks carry over, so each round must set what it relies on. A failed ASSERT in a helper
    // leaves only that helper, and the round plays on.
    for (int round = 0; round < std::max(Scaled(rounds), kFewestRounds) && !HasFailure(); ++round) {
      std::filesystem::remove_all(dataDir.Path());
      inputs_.clear();
      EXPECT_NO_THROW(play()) << inputs_;
      Quit();
      // Read after Quit, so that exceptions logged while the game shuts down count too.
      EXPECT_THAT(log.TakeExceptions(), testing::IsEmpty()) << inputs_;
      log.Clear();
    }
  }
  /// Keeps the input for a failure's message.
  std::string Noted(std::string input) {
    inputs_ += Shown(input) + '\n';
    return input;
  }

  void Put(const std::filesystem::path& file, const std::string& bytes) {
    ASSERT_FALSE(engine::WriteFileAtomically(dataDir.Path() / file, bytes));
  }

  StringMap SpoiltTexts(std::string_view sample) {
    auto texts = json::parse(sample).get<StringMap>();
    for (auto& [key, text] : texts) {
      // The assignment inside the argument stores the spoilt text and notes it at once. The keys
      // stay sound, so that the values still reach the settings they belong to.
      if (mutator.OneIn(2)) Noted(key + '=' + (text = mutator.Text(text)));
    }
    return texts;
  }

  /// An answer that leads to another, and so on, takes several turns. An ad's video keeps a worker
  /// busy for as long as it shows, so then there is no waiting.
  void AwaitNetwork() {
    const auto isAd = [](const std::string& screen) { return screen.starts_with("WebView"); };
    for (int turn = 0; turn < 6; ++turn) {
      session->RunFrames();
      ASSERT_TRUE(Soon(
          [&] { return engine::Workers::AreIdle() || std::ranges::any_of(Look().screens, isAd); }));
    }
  }

  bool PressIfThere(std::string_view name) {
    // Looked up before the tap, so the answer tells whether the button was there, whatever the tap
    // did to the screen.
    const View view = Look();
    if (view.Button(name)) session->Tap(view.Button(name)->at);
    AwaitNetwork();
    return view.Button(name);
  }

  /// Shows, clicks and closes whichever ads there are.
  void WatchAds() {
    AwaitNetwork();
    for (const auto show : {BVSDK::ShowInterstitial, BVSDK::ShowRewarded}) {
      show("fuzz");
      Wait(0.5);
      clicks += PressIfThere("visit");
      // One ad in five stays open for 6 seconds more, so that both long and short views come up.
      Wait(mutator.OneIn(5) ? 6 : 0.5);
      PressIfThere("close");
    }
    BVSDK::ShowBanner();
    Wait(1);
    BVSDK::HideBanner();
  }

  /// From the first level or the home screen.
  void WinALevel() {
    if (Look().spools.empty()) Press("Stage_btn");
    player->WinClassicLevel();
  }

  // Declared before the server, so the proxy variables are set before the server is built.
  Mutator mutator{GetParam()};
  support::LoopbackServer server;
  // Adds up over all rounds of a test, as Fuzz doesn't reset it.
  int clicks = 0;

 private:
  std::string inputs_;
};

TEST_P(GameFuzz, Preferences) {
  Fuzz(40, [&] {
    // A value of any other kind makes the whole file a damaged one, which hides all the rest.
    json values = json::parse(kPreferences);
    // The list is JSON within a string. The sample holds only eight values, so the rarity is low:
    // one plain value in four goes, and one container in sixteen.
    values["MP_IMP_LIST"] = mutator.Json(kImpressions, 4);
    // A number and a power of ten: 0.25-3 stands for 250. In half the rounds the power starts out
    // sound, so that the number before it is what gets tried.
    values["Currency"] = mutator.Hostile() + '-' + (mutator.OneIn(2) ? "3" : mutator.Hostile());
    for (json& value : values) {
      if (!mutator.OneIn(3)) continue;
      constexpr int kExtremes[] = {INT32_MIN, -1, 2, INT32_MAX};
      const std::string text = mutator.Text(value.is_string() ? value.get<std::string>() : "1");
      // One touched value in five changes its kind: a string becomes a number, or a number a
      // string.
      const bool isText = value.is_string() != mutator.OneIn(5);
      value = isText ? json(text) : mutator.OneIn(5) ? json(1e300) : json(mutator.AnyOf(kExtremes));
    }
    // A plain dump throws on invalid UTF-8, which the spoilt texts may hold. This one puts U+FFFD
    // in its place.
    const std::string text = values.dump(-1, ' ', false, json::error_handler_t::replace);
    Put("prefs.json", Noted(mutator.OneIn(5) ? mutator.Json(text) : text));
    // The backup is either spoilt on its own or the text as it was before its bytes were touched,
    // so a broken file can meet a readable copy.
    Put("prefs.json.bak", Noted(mutator.OneIn(2) ? mutator.Json(kPreferences) : text));
    for (const char* path : {"/send-data/v1", "/send-data/ironsource/v1"}) {
      server.On(path, {.body = Noted(mutator.Json(R"({"status": "no", "message": "why"})"))});
    }
    Launch();
    // A refusal is no damage, and keeps the game shut.
    if (engine::Prefs::GetInt(kPolicyKey) == kDenied) return;
    player->EnterGame();
    WatchAds();
    WinALevel();
    Wait(3);
  });
}

TEST_P(GameFuzz, RemoteValuesAttributionAndPushMessages) {
  Fuzz(40, [&] {
    options.device.remoteConfig = SpoiltTexts(kRemoteValues);
    options.device.conversionData = SpoiltTexts(kAttribution);
    options.device.launchExtras = SpoiltTexts(kLaunchExtras);
    options.device.pushToken = Noted(mutator.Hostile());
    options.device.openedFromNotification = Noted(mutator.Hostile());
    StartAtHome({{"PlayerPrebs_currentLevel", 3}});
    for (int push = 0; push < 20; ++push) session->Phone().DeliverPush(Noted(mutator.Json(kPush)));
    Wait(2);
    WatchAds();
    WinALevel();
    // Leaves the game paused, so that Fuzz quits it in that state.
    session->SetPaused(true);
  });
}

TEST_P(GameFuzz, PatchesAndTheirStoredCopies) {
  const std::string config = FullConfig();
  // The address goes in unescaped, so it must hold no quotes or backslashes. The exact text
  // matters, as it is compared with the stored file below.
  const auto policyPatch = [](const std::string& url) {
    return R"({"core_applicationMetadata": {"privacyPolicyUrl": ")" + url + "\"}}";
  };
  const auto policyUrl = [] {
    using Halvex::Metadata::IApplicationMetadataService;
    return Halvex::Core::GetService<IApplicationMetadataService>()->GetPrivacyPolicyUrl();
  };
  Fuzz(20, [&] {
    // Whatever becomes of the stored pair, the next patch is taken.
    options.device.remoteConfig = {{{"CORE_CONFIG_DIFF", policyPatch("http://127.0.0.1/first")}}};
    Start();
    Quit();
    const char* damaged = mutator.OneIn(2) ? "lastPatch.json" : "lastCounterPatch.json";
    // Throws if the first launch stored no such file, which fails the round.
    const std::string stored = ReadFile(dataDir.Path() / damaged).value();
    Noted(damaged);
    // Removed, emptied or spoilt, each in about a third of the rounds: 2/3 * 1/2 = 1/3.
    if (mutator.OneIn(3)) {
      std::filesystem::remove(dataDir.Path() / damaged);
    } else {
      Put(damaged, Noted(mutator.OneIn(2) ? "" : mutator.Bytes(stored)));
    }
    options.device.remoteConfig = {{{"CORE_CONFIG_DIFF", policyPatch("http://127.0.0.1/next")}}};
    Start();
    EXPECT_TRUE(Soon([&] { return policyUrl() == "http://127.0.0.1/next"; })) << damaged;
    EXPECT_EQ(ReadFile(dataDir.Path() / "lastPatch.json"), policyPatch("http://127.0.0.1/next"));

    // The second launch starts from what the first one stored, perhaps with one file of the pair
    // spoilt.
    for (int launch = 0; launch < 2; ++launch) {
      options.device.remoteConfig = {{{"CORE_CONFIG_DIFF", Noted(mutator.Json(config, 15))}}};
      Start();
      WatchAds();
      Quit();
      const char* file = mutator.OneIn(2) ? "lastPatch.json" : "lastCounterPatch.json";
      const auto stored = ReadFile(dataDir.Path() / file);
      if (stored && mutator.OneIn(3)) Put(file, Noted(mutator.Bytes(*stored)));
    }
    // The popup is drawn from the patched texts. A patch may also say that none is to be shown.
    Store({{kPolicyKey, 0}});
    Launch();
    Wait(2);
    session->Shot(dataDir.Path() / "popup.png");
    PressIfThere("accept");
  });
}

TEST_P(GameFuzz, TheTranslationTableAndItsStoredCopy) {
  Fuzz(20, [&] {
    const size_t language = mutator.Below(game::kShippedLanguages.size());
    StartAtHome({{"currentLanguageID", static_cast<int>(language)}});
    // Cell by cell, so that most of the texts on a screen are spoilt ones.
    std::string table;
    const std::string sound = engine::Resources::Read(game::kTranslationAsset);
    for (size_t at = 0, end = 0; end != sound.npos; at = end + 1) {
      end = sound.find_first_of("\t\n", at);
      const std::string cell = sound.substr(at, end - at);
      // Only a cell behind a tab may be spoilt here. The first of each line stays, so a row keeps
      // what it starts with.
      const bool isText = at > 0 && sound[at - 1] == '\t';
      // Cut at 500 bytes, since Hostile may repeat a text 5,000 times.
      table += isText && mutator.OneIn(2) ? mutator.Text(cell).substr(0, 500) : cell;
      if (end != sound.npos) table += sound[end];
    }
    // The slice may begin or end inside a UTF-8 sequence.
    game::HindiCorrector::Correct(table.substr(mutator.Below(table.size()), 2'000));
    Put(game::kTranslationAsset, mutator.Bytes(table));
    server.On("/table", {.status = mutator.OneIn(2) ? 200 : 500, .body = mutator.Bytes(table)});

    auto& manager = *game::LocalizationManager::Existing();
    manager.UpdateLocalizationFrom(server.Url("/table"));
    AwaitNetwork();
    manager.RefreshTexts();
    session->Shot(dataDir.Path() / "home.png");
    WinALevel();
    session->Shot(dataDir.Path() / "level.png");
  });
}

TEST_P(GameFuzz, TheCrossPromotionServer) {
  const auto creative = [](const char* name) {
    return ReadFile(ad_server::AdServer::Creatives() / name).value();
  };
  const std::pair<const char*, Reply> files[] = {
      {"/page", {.body = R"(<img src="$asset_path_0$">)", .contentType = "text/html"}},
      {"/test/banner.html", {.body = R"(<img src="$asset_path_0$">)", .contentType = "text/html"}},
      {"/picture", {.body = creative("orbeny_banner.png"), .contentType = "image/png"}},
      {"/video", {.body = creative("tumbloo.mp4"), .contentType = "video/mp4"}},
      {"/click", Reply::Redirect(server.Url("/store?id=app"))},
      {"/seen", Reply::Redirect(server.Url("/seen"))},
      {"/api/event", {.status = 500, .body = "{}"}}};
  options.device.remoteConfig = {{{"NuboBannerInterval", "1"},
                                  {"NuboInterstitialInterval", "1"},
                                  {"NuboRewardedInterval", "1"}}};
  Fuzz(15, [&] {
    server.On("/api/queue", {.body = Noted(mutator.Json(QueueAnswer(server.Url()), 20))});
    // The reply is a copy, so the sound answers are there again for the next round.
    for (auto [path, reply] : files) {
      if (mutator.OneIn(3)) reply.body = mutator.Bytes(reply.body);
      if (mutator.OneIn(8)) reply.contentType = Noted(mutator.Text(reply.contentType));
      // A redirect replaces the whole reply, and with it the body and type spoilt above. It may
      // lead back to its own path. The drop is drawn afterwards, so it can hit a redirect too.
      if (mutator.OneIn(10)) reply = Reply::Redirect(server.Url(mutator.AnyOf(files).first));
      if (mutator.OneIn(10)) reply.mishap = support::LoopbackServer::Mishap::Drop;
      for (auto& [name, value] : reply.headers) value = Noted(mutator.Text(value));
      server.On(path, reply);
    }
    StartAtHome();
    WatchAds();
    WatchAds();
    Press("Stage_btn");
    player->WaitUntil("the level", [](const View& view) { return !view.spools.empty(); });
  });
  // Shows that ads did come up and were clicked. It counts over all rounds, since a spoilt answer
  // may leave a round without any.
  EXPECT_GT(clicks, 0);
}

// Seeds 0 to 3. Each shard plays all the rounds of a test and not a quarter of them.
INSTANTIATE_TEST_SUITE_P(Seeds, GameFuzz, testing::Range(0, kShards));

}  // namespace
}  // namespace soak
