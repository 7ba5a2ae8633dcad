/*
 * Runs the SDK's Firebase services on a simulated phone and checks consent switches, events,
 * remote config patches and push messages. Tests put the phone's answers into `device`, launch,
 * then compare the journal of native calls, the preferences, lastPatch.json or the services'
 * getters. What survives a launch, such as a stored patch or a consent answer, is tested by
 * launching again within the same test. Where a setting must differ, Load(), Configure() and the
 * core's initialisation run separately, in that order.
 */
#include "engine/core/main_thread.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "sdk_core/firebase/bridges/firebase_bridges.h"
#include "sdk_core/firebase/firebase_config_nodes.h"
#include "sdk_core/firebase/services/i_firebase_crashlytics_service.h"
#include "sdk_core/firebase/services/i_firebase_messaging_service.h"
#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/phone_sdk_test.h"
#include "sdk_core/runtime/base/errors.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/config/config_tools.h"

namespace Halvex::Firebase {
namespace {

using Texts = desktop::StringMap;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Changes a single value, so PolicyUrl() == "patched" tells whether the patch was applied.
constexpr char kPatch[] = R"({"core_applicationMetadata": {"privacyPolicyUrl": "patched"}})";
constexpr char kWaiting[] = R"({"waitForRemoteConfig": true,
    "remoteConfigHandlerTypeName": "Halvex.Firebase.FirebaseRemoteConfigHandler"})";

class FirebaseTest : public PhoneSdkTest {
 protected:
  // Empties the journal through TakeCalls(), so calls filtered out here are gone for later checks
  // as well.
  std::vector<std::string> TakeSwitches() {
    auto calls = TakeCalls();
    std::erase_if(calls, [](const std::string& call) {
      return !call.starts_with("setConsent") && !call.starts_with("setCrashlytics");
    });
    return calls;
  }

  static std::string PolicyUrl() {
    return Get<Metadata::IApplicationMetadataService>().GetPrivacyPolicyUrl();
  }

  // Call it after the launch whose messages matter, since the service is looked up at that moment.
  // What is announced earlier does not reach `messages`.
  IFirebaseMessagingService& ListenForMessages() {
    auto& messaging = Get<IFirebaseMessagingService>();
    messaging.MessageReceived().Add(lifetime, [this](auto& data) { messages.push_back(data); });
    return messaging;
  }

  std::vector<StringMap> messages;
};

// Nothing may be switched before the user answers. The second launch has no press, so its two
// calls can come only from the stored answer.
TEST_F(FirebaseTest, ConsentSwitchesAnalyticsAndCrashReports) {
  Launch();
  EXPECT_THAT(TakeSwitches(), IsEmpty());
  Press("accept");
  const auto on = UnorderedElementsAre("setConsent[true]", "setCrashlyticsCollectionEnabled[true]");
  EXPECT_THAT(TakeSwitches(), on);
  Launch();
  EXPECT_THAT(TakeSwitches(), on);

  // Overwrites the stored Analytics answer alone, yet both switches must turn to false: crash
  // reports follow the Analytics consent.
  engine::Prefs::SetInt("consent_status_Analytics", 2);
  Launch();
  EXPECT_THAT(TakeSwitches(),
              UnorderedElementsAre("setConsent[false]", "setCrashlyticsCollectionEnabled[false]"));
}

TEST_F(FirebaseTest, EventsAndCrashKeysKeepTheirTypes) {
  Launch();
  auto& analytics = Get<IFirebaseService>();
  auto& crashes = Get<IFirebaseCrashlyticsService>();
  EXPECT_FALSE(analytics.AppInstanceId().empty());
  // Discards the calls made by the launch; the ElementsAre below allows exactly three calls in a
  // fixed order.
  TakeCalls();
  // Logs from a second thread to show that this works off the main one. The join keeps the event
  // ahead of the two crash calls.
  std::thread([&] {
    // The value of "l" is 2^40 = 1099511627776, too large for 32 bits, so a narrowing conversion
    // would show. Values of unsupported kinds are left out one by one, and the event itself is
    // still sent.
    analytics.LogEvent("all", {{"n", std::monostate()},
                               {"i", 1},
                               {"l", std::int64_t{1} << 40},
                               {"f", 0.5f},
                               {"d", 0.1},
                               {"s", "text"},
                               {"b", true},
                               // Analytics takes none of these kinds.
                               {"c", 'c'},
                               {"i8", std::int8_t{8}},
                               {"i16", std::int16_t{16}},
                               {"u8", std::uint8_t{8}},
                               {"u16", std::uint16_t{16}},
                               {"u32", 32u},
                               {"u64", std::uint64_t{64}},
                               {"ld", 0.5L}});
  }).join();
  crashes.SetCustomKey("version", "1.0");
  crashes.LogException(InvalidOperationException("broken"));

  EXPECT_THAT(
      TakeCalls(),
      ElementsAre(
          R"(logEvent["all",{"n":null,"i":1,"l":1099511627776,"f":0.5,"d":0.1,"s":"text","b":true}])",
          R"(setCustomKey["version","1.0"])",
          R"(logException["java.lang.Exception: InvalidOperationException: broken"])"));
}

// The first event is logged through the wrapper before the core is initialised, the second through
// the service, and together they give one call. The preference is the marker that outlives the
// relaunch and keeps the third from being sent.
TEST_F(FirebaseTest, AOnceOnlyEventIsSentOnceAnInstallation) {
  Load();
  FirebaseWrapper::Firebase()->LogEventOnce("tutorial");
  InitializeCore();
  Get<IFirebaseService>().LogEventOnce("tutorial");
  EXPECT_THAT(TakeCalls(), Contains(R"(logEvent["tutorial"])").Times(1));
  EXPECT_EQ(engine::Prefs::GetInt("event_tutorial_tracked"), 1);

  Launch();
  Get<IFirebaseService>().LogEventOnce("tutorial");
  EXPECT_THAT(TakeCalls(), Contains(R"(logEvent["tutorial"])").Times(0));
}

TEST_F(FirebaseTest, EachFetchRefillsTheValuesAndAFailureKeepsThem) {
  device.remoteConfig = Texts{{"a", "1"}, {"b", "2"}};
  Launch();
  auto& remote = Get<IFirebaseRemoteConfigService>();
  EXPECT_EQ(remote.RemoteConfig(), (StringMap{{"a", "1"}, {"b", "2"}}));
  std::vector<std::string> results;
  // Added after the launch, so the fetch made during start-up is not among the results.
  remote.RemoteConfigLoadingFailed().Add(lifetime, [&] { results.push_back("failed"); });
  remote.RemoteConfigLoadingSucceeded().Add(lifetime, [&](const StringMap&) {
    results.push_back(engine::MainThread::IsCurrent() ? "loaded" : "loaded on the wrong thread");
  });
  // Gives the running phone a new answer and returns a copy of the values once the exchange is
  // over. An answer of nullopt makes the fetch fail, while an empty map is a successful fetch
  // without values.
  const auto fetch = [&](std::optional<Texts> answer) {
    phone->SetProfile({.remoteConfig = answer});
    remote.FetchRemoteConfig();
    Settle();
    return remote.RemoteConfig();
  };

  // The key "a" from the launch has to disappear: a fetch replaces the values and does not merge
  // them.
  EXPECT_EQ(fetch(Texts{{"b", "3"}}), (StringMap{{"b", "3"}}));
  EXPECT_EQ(fetch(std::nullopt), (StringMap{{"b", "3"}}));
  // An empty answer clears the values and raises the success event, yet IsRemoteConfigLoaded() is
  // false afterwards.
  EXPECT_THAT(fetch(Texts{}), IsEmpty());
  EXPECT_FALSE(remote.IsRemoteConfigLoaded());
  EXPECT_THAT(results, ElementsAre("loaded", "failed", "loaded"));
}

TEST_F(FirebaseTest, StartUpThatWaitsForRemoteConfigAlwaysFinishes) {
  // In order: a failed fetch, no values, an empty patch, a patch cut off in the middle of a key,
  // and a usable one. Start-up must finish in each case, but only the last changes the policy URL.
  const std::pair<std::optional<Texts>, bool> cases[] = {
      {std::nullopt, false},
      {Texts{}, false},
      {Texts{{"CORE_CONFIG_DIFF", ""}}, false},
      {Texts{{"CORE_CONFIG_DIFF", R"({"core_applicationMetadata": {"priv)"}}, false},
      {Texts{{"CORE_CONFIG_DIFF", kPatch}}, true},
  };
  for (const auto& [answer, patched] : cases) {
    device.remoteConfig = answer;
    Load();
    Configure("servicesFacade", kWaiting);
    Core::Initialize();
    phone->WaitUntilIdle();
    // The phone is idle, but no frames have been run since Initialize(), so start-up must still be
    // unfinished here. Settle() runs the frames that let it complete.
    EXPECT_EQ(Core::FrameHost(), nullptr);

    Settle();
    ASSERT_TRUE(Core::IsInitialized());
    EXPECT_EQ(PolicyUrl() == "patched", patched);
    // Waiting for the remote config must not cost a second fetch.
    EXPECT_THAT(TakeCalls("RemoteConfigWrapper"), Contains("fetch[]").Times(1));
  }
}

// A launch that stopped would never fetch the patch that puts things right.
TEST_F(FirebaseTest, NoTypeNameInAStoredPatchStopsALaunch) {
  constexpr std::string_view kBroken = "List`1[[";
  constexpr std::string_view kThrowsWhenMade = "Halvex.Privacy.DataServiceConsentStatusData";
  // These are format templates: doubled braces become single ones and {0} becomes the type name.
  // The first one yields {"consent":{"consentStatusDataTypeName":"List`1[["}}.
  const std::pair<std::string_view, std::string_view> patches[] = {
      {R"({{"consent":{{"consentStatusDataTypeName":"{0}"}}}})", kBroken},
      {R"({{"consent":{{"consentManagementViewTypeName":"{0}"}}}})", kBroken},
      {R"({{"servicesFacade":{{"servicesConfig":{{"audioServiceType":"{0}"}}}}}})", kBroken},
      {R"({{"servicesFacade":{{"remoteConfigHandlerTypeName":"{0}"}}}})", kBroken},
      {R"({{"servicesFacade":{{"remoteConfigHandlerTypeName":"{0}"}}}})", kThrowsWhenMade},
      {R"({{"Halvex.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, Halvex":
           {{"releaseBuildFilterSettings":{{"outputType":"{0}"}}}}}})",
       kThrowsWhenMade}};
  Launch();
  for (const auto& [patch, name] : patches) {
    SCOPED_TRACE(Format(patch, name));
    // The patch has to be permanent, because the launch on the next line is meant to start with it
    // already stored.
    Config::ConfigTools::ApplyPatch(Format(patch, name), /*permanent=*/true);
    EXPECT_NO_THROW(Launch());
    EXPECT_TRUE(Core::IsInitialized());
  }
}

// Only a handler fetches the patch that would put a stored one right.
TEST_F(FirebaseTest, AStoredPatchAfterWhichNoPatchWouldBeTakenGivesWayToTheNext) {
  // Each entry would block its successor in its own way: no key to look under, a limit of 1 that
  // kPatch exceeds, a limit that is no number, or no services section. The loop below adds
  // unusable handler names, the empty one included.
  std::vector<std::string> patches = {R"({"core_firebaseRemoteConfig":{"coreDiffKey":""}})",
                                      R"({"core_firebaseRemoteConfig":{"largestCoreDiff":"1"}})",
                                      R"({"core_firebaseRemoteConfig":{"largestCoreDiff":"lots"}})",
                                      R"({"servicesFacade":null})"};
  for (const char* name : {"Unheard.Of", "List`1[[", "Halvex.Firebase.FirebaseService", ""}) {
    patches.push_back(
        Format(R"({{"servicesFacade":{{"remoteConfigHandlerTypeName":"{0}"}}}})", name));
  }
  for (const std::string& patch : patches) {
    SCOPED_TRACE(patch);
    device.remoteConfig = Texts{{"CORE_CONFIG_DIFF", patch}};
    Launch();
    // Makes sure that the harmful patch was really stored; otherwise the second launch would prove
    // nothing.
    ASSERT_EQ(engine::ReadFile(dataDir.Path() / "lastPatch.json"), patch);
    device.remoteConfig = Texts{{"CORE_CONFIG_DIFF", kPatch}};
    Launch();
    EXPECT_EQ(PolicyUrl(), "patched");
    // The new patch must also replace the stored one, or the next launch would start from the
    // harmful patch again.
    EXPECT_EQ(engine::ReadFile(dataDir.Path() / "lastPatch.json"), kPatch);
  }
}

TEST_F(FirebaseTest, APatchMayMoveItsSuccessorsToAnotherKey) {
  device.remoteConfig = Texts{{"CORE_CONFIG_DIFF", R"({"core_firebaseRemoteConfig":
                                                       {"coreDiffKey":"NEXT_DIFF"}})"}};
  Launch();
  // The patch is now offered under NEXT_DIFF alone, so it can be found only if the key from the
  // stored patch is in force before the fetch.
  device.remoteConfig = Texts{{"NEXT_DIFF", kPatch}};
  Launch();
  EXPECT_EQ(PolicyUrl(), "patched");
}

TEST_F(FirebaseTest, APatchLongerThanTheSettingIsNeitherAppliedNorStored) {
  constexpr size_t kDefault = 512 << 10;
  const struct {
    std::string_view setting;
    size_t size;
    bool taken;
  } cases[] = {
      {"", kDefault + 1, false}, {R"(, "largestCoreDiff": 100)", 101, false}, {"", kDefault, true}};
  for (const auto& [setting, size, taken] : cases) {
    SCOPED_TRACE(size);
    std::string patch = kPatch;
    // Pads with spaces before the closing brace, which keeps the JSON valid and leaves length as
    // the only ground for refusal. kPatch has 61 characters, so a size of 101 takes 40 spaces.
    patch.insert(patch.size() - 1, size - patch.size(), ' ');
    device.remoteConfig = Texts{{"CORE_CONFIG_DIFF", patch}};
    Load();
    // Configure() replaces the whole section, so the key must be given again beside the limit.
    Configure("core_firebaseRemoteConfig",
              Format(R"({{"coreDiffKey": "CORE_CONFIG_DIFF"{0}}})", setting));
    InitializeCore();
    EXPECT_EQ(PolicyUrl() == "patched", taken);
    EXPECT_EQ(std::filesystem::exists(dataDir.Path() / "lastPatch.json"), taken);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                Contains(HasSubstr("It has not been applied.")).Times(taken ? 0 : 1));
    // Each case counts its own error lines only.
    log.Clear();
  }
}

TEST_F(FirebaseTest, WithoutAPatchKeyNothingIsFetchedAndWaitingIsRefused) {
  Load();
  Configure("core_firebaseRemoteConfig", R"({"coreDiffKey": ""})");
  InitializeCore();
  EXPECT_TRUE(Core::IsInitialized());
  EXPECT_THAT(TakeCalls(), Contains("fetch[]").Times(0));

  Load();
  Configure("core_firebaseRemoteConfig", R"({"coreDiffKey": ""})");
  // Waiting for a fetch that no key asks for could not end, so initialisation throws instead.
  Configure("servicesFacade", kWaiting);
  EXPECT_THROW(Core::Initialize(), InvalidOperationException);
}

TEST_F(FirebaseTest, AnswersThatComeAfterDeinitialisationAreDroppedAndARestartWorks) {
  device.remoteConfig = Texts{{"CORE_CONFIG_DIFF", kPatch}};
  Load();
  Core::Initialize();
  // There is no Settle() before this, so the answers are still on their way; the one after it lets
  // them arrive at a core that is gone.
  Core::Deinitialize();
  Settle();
  EXPECT_FALSE(FirebaseRemoteConfigWrapper::FirebaseRemoteConfig()->IsRemoteConfigLoaded());

  // No Load() comes first: the core restarts on the same phone, where remains of the first run
  // would show.
  InitializeCore();
  EXPECT_EQ(PolicyUrl(), "patched");
  Press("accept");
  // One consent call and one crash report call. A listener left over from the first run would add
  // to them.
  EXPECT_EQ(TakeSwitches().size(), 2u);
}

TEST_F(FirebaseTest, TheTokenArrivesButIsNotLogged) {
  Launch();
  EXPECT_EQ(Get<IFirebaseMessagingService>().PushToken(), device.pushToken);
  // The log may show the first four characters of the token, followed by asterisks.
  EXPECT_TRUE(log.Contains("OnTokenFetchSucceeded 'desk****'."));
  EXPECT_FALSE(log.Contains(*device.pushToken));

  // A phone without a token gives an empty string.
  device.pushToken.reset();
  Launch();
  EXPECT_EQ(Get<IFirebaseMessagingService>().PushToken(), "");
}

TEST_F(FirebaseTest, PushMessagesCarryOnlyOurOwnDataAndMalformedOnesAreDropped) {
  Launch();
  const auto& messaging = ListenForMessages();
  // Only keys starting with "tenvora." are kept. Values become text: 5 turns into "5" and null
  // into "".
  phone->DeliverPush(R"({"data": {"tenvora.gift": 5, "tenvora.none": null, "other": "x"}})");
  for (const char* bad : {"", "[1]", "{\"data\": ", "{}", R"({"data": "text"})", "\xff{"}) {
    phone->DeliverPush(bad);
  }
  Settle();
  EXPECT_THAT(messages, ElementsAre(StringMap{{"tenvora.gift", "5"}, {"tenvora.none", ""}}));
  // The malformed messages are not announced, but they do not leave the earlier gift data in place
  // either.
  EXPECT_THAT(*messaging.LastMessageData(), IsEmpty());
}

TEST_F(FirebaseTest, ALaunchMessageIsAnnouncedOnceAndOnlyWithAnId) {
  device.launchExtras = Texts{{"tenvora.gift", "5"}, {"other", "x"}};
  Launch();
  auto& messaging = ListenForMessages();
  // The extras hold a gift but no message id, so they do not count as a message. The map is kept
  // to show later that it is left alone.
  const auto handedOut = messaging.LastMessageData();
  EXPECT_THAT(*handedOut, IsEmpty());

  device.launchExtras->emplace("google.message_id", "m1");
  phone->SetProfile(device);
  messaging.FetchMessages();
  // The second fetch finds the same id and must not announce the message again. The id itself is
  // not part of the announced data.
  messaging.FetchMessages();
  EXPECT_THAT(messages, ElementsAre(StringMap{{"tenvora.gift", "5"}}));
  const auto launchData = messaging.LastMessageData();
  EXPECT_EQ(*launchData, messages.front());
  // The launch message comes in a map of its own; a push message refills the last one.
  EXPECT_THAT(*handedOut, IsEmpty());
  phone->DeliverPush(R"({"data": {"tenvora.news": "1"}})");
  Settle();
  EXPECT_EQ(messaging.LastMessageData(), launchData);
  // Same map, new content: the push replaces the gift entry instead of adding to it.
  EXPECT_EQ(*launchData, (StringMap{{"tenvora.news", "1"}}));
}

TEST_F(FirebaseTest, ImportsManualPushOnlyWhenThePlatformsAgree) {
  Load();
  const struct {
    const char *android, *ios;
    bool imported, pushManual;
  } cases[] = {{"TRUE", "", true, true},        {"", "true", true, true},
               {"true", "true", true, true},    {"", "", true, false},
               {"true", "false", false, false}, {"maybe", "", false, false}};
  for (const auto& expected : cases) {
    FirebaseCloudMessagingConfigNode node;
    EXPECT_EQ(
        node.ImportFromPlist({{"push_manual", expected.android}}, {{"push_manual", expected.ios}}),
        expected.imported);
    EXPECT_EQ(node.pushManual, expected.pushManual);
  }
}

}  // namespace
}  // namespace Halvex::Firebase
