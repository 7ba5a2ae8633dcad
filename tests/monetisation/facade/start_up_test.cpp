/*
 * Follows the start of the ad layer: consent first, then attribution, then mediation, with the
 * crash-report keys and property lists alongside. Most tests prepare stored consents, the property
 * list, remote values or the phone's profile, launch, and compare the journal of outside calls.
 * Attribution answers feed the ad segment and the analytics properties, so how long the facade
 * waits for them, and for a deep link, is measured too. Stored values outlast a relaunch within a
 * test, which is what makes a second launch a later session.
 */
#include "engine/core/app.h"
#include "engine/scene/game_object.h"
#include "monetisation/facade/ad_layer_test.h"
#include "monetisation/facade/attribution/apps_flyer_provider.h"
#include "monetisation/facade/common/property_list.h"

namespace Tenvora::Brevio {
namespace {

using namespace engine;

class AdStartUp : public AdLayerTest {
 protected:
  /// How long after StartBVSDK the mediation provider is made; 30 stands for never.
  float SecondsToAdStart() {
    // Launch would spend a second after StartBVSDK that the count would miss. The limit of 900
    // frames equals 30 seconds at kFrame, and a start that needs no frame gives 0.
    LaunchCore();
    BVSDK::StartBVSDK();
    int frames = 0;
    for (; frames < 900 && !BVSDK::InitializationComplete(); ++frames) Wait(kFrame);
    return static_cast<float>(frames) * kFrame;
  }

  void ForgetConsents() {
    // Removing the keys leaves consent undefined, which differs from a refusal, stored as 2. The
    // other kinds keep the 1 from the constructor.
    for (const std::string type : {"PrivacyPolicy", "Analytics"}) {
      Prefs::DeleteKey("consent_status_" + type);
    }
  }
};

TEST_F(AdStartUp, SetsUpEveryOutsideSdkOnce) {
  profile.conversionData = {
      {{"af_status", "Non-organic"}, {"media_source", "yarn-ads_int 2"}, {"campaign", "spring"}}};
  // Only complete pairs reach the segment: number 2 becomes "tier":"gold", while number 3 has no
  // value and is left out.
  remote = {{"ironsource_custom_segment_name_2", "tier"},
            {"ironsource_custom_segment_value_2", "gold"},
            {"ironsource_custom_segment_name_3", "without a value"},
            {"IS_TEST_SUITE_ON", "true"}};
  local->at("wait_for_deeplink") = "TRUE";
  local->at("deeplink_wait_time") = "0.5";
  Launch();
  // Launch has started BVSDK already. The exact lists below would show a repeated call if this
  // second start did anything.
  BVSDK::StartBVSDK();
  Wait(1);

  EXPECT_THAT(
      Calls("Attribution"),
      ElementsAre("Initialize[]", R"(SetCustomerUserId["5eed1e55c0ffee00d15ea5ed0000cafe"])",
                  "Start[]", "StartAdRevenue[]",
                  R"(UpdateUninstallToken["desktop-push-token-5eed1e55"])",
                  R"(SetAdditionalData[{"ads":"0.1.6.0","bvsdk":"1.47.0 IS",)"
                  R"("cp":"1.5.14.0,2.0.5.0","med":"1.0.0-desktop"}])"));
  // Analytics gets the media source as it came, while the segment below keeps only its letters and
  // digits: "yarn-ads_int 2" becomes "yarnadsint2".
  EXPECT_THAT(Calls(kAnalytics, "setUserProperty"),
              ElementsAre(R"(setUserProperty["ad_network","yarn-ads_int 2"])",
                          R"(setUserProperty["campaign","spring"])"));
  EXPECT_THAT(Calls("SocialNetwork"),
              ElementsAre(R"(Initialize["000000000000001"])", "SetDataProcessingOptions[[]]",
                          "SetAdvertiserTrackingEnabled[true]"));
  EXPECT_THAT(
      Calls("AdMediation"),
      ElementsAre(R"(SetSegment[{"tier":"gold","RAMMemory":"4096","AdSource":"yarnadsint2"}])",
                  "EnableClientSideCallbacks[]", "SetConsent[true]",
                  R"(SetMetaData["do_not_sell","false"])",
                  R"(SetUserId["desktop-install-5eed1e55"])",
                  R"(SetMetaData["is_test_suite","enable"])", "EnableNetworkStateTracking[]",
                  R"(Initialize["placeholder-app-id"])", "LoadInterstitial[]"));
  EXPECT_THAT(Calls("com.facebook.ads.AdSettings"),
              ElementsAre("setDataProcessingOptions[[],0,0]"));
  EXPECT_THAT(Calls(kAnalytics, R"(logEvent["no_tablet")"), SizeIs(1));
  EXPECT_THAT(log.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(AdStartUp, WritesItsVersionsToTheCrashReportsOnceInOrder) {
  // An array keeps the order in which the keys have to be written; a map would sort them. The
  // whole list is compared, so an added, repeated or moved key fails the test.
  const std::pair<const char*, const char*> keys[] = {
      {"BVSDK Version", "1.47.0"},
      {"core_json_serializer", "0.17.4.0/beta"},
      {"plugins_interface", "0.33.0.0/beta"},
      {"core_engine", "4.5.4.0/beta"},
      {"core_modules_facade", "0.86.1.0/beta"},
      {"logger", "3.0.0.1/beta"},
      {"data_interface", "0.7.0.0/beta"},
      {"core_main", "3.4.2.0/beta"},
      {"advertising_id", "1.0.2.0/beta"},
      {"apple_build_tools", "1.3.22.2/beta"},
      {"application_metadata_interface", "1.0.1.0/beta"},
      {"application_metadata", "1.0.9.0/beta"},
      {"build_defines", "3.0.1.1/beta"},
      {"consent_interface", "2.0.0.0/beta"},
      {"consent", "2.0.4.0/beta"},
      {"core_android_build_tools", "1.10.1.0/beta"},
      {"core_android_main_activity", "1.5.0.0/beta"},
      {"core_frame_host", "0.16.7.1/beta"},
      {"core_assets", "0.7.8.0/beta"},
      {"core_logger_configurator", "2.0.4.0/beta"},
      {"core_native_utilities", "0.4.0.1/beta"},
      {"vellarium_cross_promotion", "1.5.14.0/beta"},
      {"cross_promo_nubo", "2.0.5.0/beta"},
      {"firebase_sdk", "1.0.13.0/beta"},
      {"firebase_crashlytics", "1.0.1.0/beta"},
      {"firebase_remote_config", "1.0.13.1/beta"},
      {"idfa_consent_native", "3.0.13.0/beta"},
      {"pptos_consent_native", "3.0.12.0/beta"},
      {"skadnetwork_support", "1.0.2.0/beta"},
      {"advertisements_interface", "0.1.1.0/beta"},
      {"advertisements", "0.1.6.0/beta"},
      {"firebase_cloud_messaging", "1.0.9.0/beta"},
      {"Bundle Version", "3.1"},
      {"Product Name", "Skeinora"},
      {"Application Identifier", "com.kelvane.purlmoor"}};
  Lines expected;
  for (const auto& [key, value] : keys) {
    expected.push_back(Halvex::Format(R"(setCustomKey["{0}","{1}"])", key, value));
  }
  Launch();
  EXPECT_EQ(Calls("com.tenvora.sdk.firebase.FCrashlytics", "setCustomKey"), expected);
}

TEST_F(AdStartUp, PassesARefusalOn) {
  Prefs::SetInt("consent_status_PrivacyPolicy", 2);
  profile.limitAdTracking = true;
  Launch();
  // Other calls are allowed here, since only the two that carry the refusal matter.
  EXPECT_THAT(Calls("AdMediation"),
              IsSupersetOf({"SetConsent[false]", R"(SetMetaData["do_not_sell","true"])"}));
  // The prefix also covers SetDataProcessingOptions, so this proves that it is not called after a
  // refusal.
  EXPECT_THAT(Calls("SocialNetwork", "Set"), ElementsAre("SetAdvertiserTrackingEnabled[false]"));
  EXPECT_THAT(Calls("com.facebook.ads.AdSettings"), IsEmpty());
}

TEST_F(AdStartUp, AttributionAndAdsWaitForConsentEvenPastAFailedFetch) {
  ForgetConsents();
  // remote refers into the value reset here, so this test must not use it.
  profile.remoteConfig.reset();
  Launch();
  EXPECT_TRUE(GameObject::Find("BannerMechanism"));
  EXPECT_THAT(Calls("Attribution"), IsEmpty());
  EXPECT_THAT(Calls("AdMediation"), IsEmpty());

  BVSDK::ShowBanner();
  // Both requests come before consent. The interstitial's failure is not raised inside the call,
  // and the banner is not remembered for later, as the last check shows.
  BVSDK::ShowInterstitial("early");
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "a failure is never reported from inside the call";
  EXPECT_TRUE(log.Contains("Consent is undefined!"));

  Press("accept");
  Wait(2);
  EXPECT_THAT(Calls("Attribution", "Start["), SizeIs(1));
  EXPECT_TRUE(BVSDK::IsInterstitialReady("any"));
  EXPECT_FALSE(IsOnScreen("TestBanner")) << "a request before the ad start is dropped";
}

TEST_F(AdStartUp, OnlyTheFirstSessionWaitsForADeepLink) {
  local->at("wait_for_deeplink") = "TRUE";
  struct Case {
    std::map<std::string, std::string> keys;
    float seconds;
  };
  for (const auto& [keys, seconds] :
       {Case{{}, 6}, Case{{{"deepling_wait_time", "2.5"}}, 2.5f},
        Case{{{"deeplink_wait_time", "soon"}, {"deepling_wait_time", "1"}}, 6}}) {
    // Only this key is cleared between rounds, so the case without keys has to come first; a
    // "deepling_wait_time" from another case would stay. When both keys exist this one wins, and
    // if it is not a number the wait falls back to 6 seconds, not to the other key's 1.
    local->erase("deeplink_wait_time");
    for (const auto& [key, value] : keys) (*local)[key] = value;
    // Makes the next launch count as the first session. The check after the loop leaves the key in
    // place and so finds no wait.
    Prefs::DeleteKey("BVSDK_FIRST_SESSION");
    EXPECT_NEAR(SecondsToAdStart(), seconds, 0.2f);
  }
  EXPECT_LT(SecondsToAdStart(), 0.2f);
}

TEST_F(AdStartUp, GivesUpOnAttributionAfterTenSecondsButTakesALateAnswer) {
  local->at("wait_for_deeplink") = "TRUE";
  profile.conversionDelay = 15;
  EXPECT_NEAR(SecondsToAdStart(), 10, 0.2f);
  EXPECT_FALSE(Prefs::HasKey("BVSDK_ad_source"));

  int conversions = 0;
  BVSDK::ReceivedConversionData().Add(App::Owner(), [&](auto&) { ++conversions; });
  // Ten seconds have passed since the start, so six more go beyond the answer's delay of 15.
  Wait(6);
  EXPECT_EQ(conversions, 1);
  EXPECT_EQ(Prefs::GetString("BVSDK_ad_source"), "organic");
  // Giving up reported "unknown"; the late answer corrects it to "organic" but must not initialise
  // mediation a second time.
  EXPECT_THAT(Calls(kAnalytics, "setUserProperty"),
              ElementsAre(HasSubstr("unknown"), HasSubstr("organic")));
  EXPECT_THAT(Calls("AdMediation", "Initialize"), SizeIs(1));
}

TEST_F(AdStartUp, OddConversionDataStillReleasesTheWaiters) {
  // Keeps the phone's own answer out of the test, so the three releases come from the texts passed
  // in below.
  profile.conversionDelay = 100;
  Launch();
  auto& provider = *GameObject::FindComponent<AppsFlyerProvider>();
  int releases = 0;
  provider.ReceivedConversionData.Add(App::Owner(), [&] { ++releases; });
  // Broken JSON, valid JSON that is not an object, and an object with a null status. Each must
  // still release whoever waits for attribution, without setting a user property.
  for (const char* text : {"{not json", "null", R"({"af_status":null,"media_source":"x"})"}) {
    provider.onConversionDataSuccess(text);
  }
  EXPECT_EQ(releases, 3);
  EXPECT_TRUE(log.Contains("AppsFlyerProvider :: onConversionDataSuccess :: "));
  EXPECT_THAT(Calls(kAnalytics, "setUserProperty"), IsEmpty());
}

TEST_F(AdStartUp, ALookupStartsTheFacadeAndRemoteValuesWinUnlessEmpty) {
  local->insert({{"both", "local"}, {"blank", "local"}});
  remote = {{"both", "remote"}, {"blank", ""}};
  LaunchCore();
  // LaunchCore does not start BVSDK, so this lookup has to do it.
  EXPECT_EQ(BVSDK::GetAppId(), "com.kelvane.purlmoor");
  Wait(1);
  EXPECT_EQ(BVSDK::GetParameter("both"), "remote");
  EXPECT_EQ(BVSDK::GetParameter("blank"), "local");
  EXPECT_EQ(BVSDK::GetParameter("neither"), "");
  EXPECT_TRUE(BVSDK::IsRewardedReady("any", false));

  GameObject::Find("BVSDK")->Destroy();
  // Gives the destruction a frame to take effect. From then on a start or a lookup must not bring
  // the object back; lookups answer with empty or false.
  Wait(kFrame);
  BVSDK::StartBVSDK();
  BVSDK::ShowRewarded("any");
  EXPECT_EQ(BVSDK::GetParameter("both"), "");
  EXPECT_FALSE(BVSDK::IsRewardedReady("any", true));
  EXPECT_FALSE(GameObject::Find("BVSDK"));
}

TEST_F(AdStartUp, CopesWithoutAPropertyList) {
  // WritePropertyList then leaves an empty file. The start logs what it lacks and still goes on to
  // initialise mediation.
  local.reset();
  Launch();
  EXPECT_TRUE(log.Contains("AndroidConfiguration.plist is missing or not a dictionary"));
  EXPECT_TRUE(log.Contains(R"(has no "IronSource_id")"));
  EXPECT_THAT(Calls("AdMediation", "Initialize"), ElementsAre(R"(Initialize[""])"));
}

TEST_F(AdStartUp, AsksForConsentOnRequest) {
  Launch();
  // The popup comes although consent is already stored, and the task stays open until the player
  // answers.
  const Task<> asking = BVSDK::ShowConsent();
  Wait(0.5f);
  EXPECT_FALSE(asking.IsDone());
  Press("accept");
  ASSERT_TRUE(asking.IsDone());
  EXPECT_NO_THROW(asking.Result());
}

TEST_F(AdStartUp, ReviewModeAsksForTheAdvertisingIdentifierOnceUnlessTurnedOff) {
  const struct {
    const char* showPopup;
    bool limitAdTracking, reviewMode;
    long asked;
  } cases[] = {{nullptr, false, true, 1}, {"true", false, true, 1},   {"false", false, true, 0},
               {"FALSE", false, true, 0}, {nullptr, false, false, 0}, {nullptr, true, true, 0}};
  // With review mode on, the popup is asked for unless the remote value is "false" in either case
  // or ad tracking is limited. No remote value at all counts as a yes, so the first case expects
  // 1.
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << (expected.showPopup ? expected.showPopup : "none") << " "
                                    << expected.limitAdTracking << expected.reviewMode);
    remote.erase("BVSDK_SHOW_IDFA_POPUP");
    if (expected.showPopup) remote["BVSDK_SHOW_IDFA_POPUP"] = expected.showPopup;
    profile.limitAdTracking = expected.limitAdTracking;
    Launch();
    // Drops the lines of the launch, so that only requests caused by SetReviewMode are counted. It
    // is called twice to show that the second call does not ask again, and the request comes
    // although the constructor stored a 1 for this consent.
    log.Clear();
    BVSDK::SetReviewMode(expected.reviewMode);
    BVSDK::SetReviewMode(expected.reviewMode);
    Wait(0.5f);
    EXPECT_EQ(std::ranges::count(log.Lines(LogLevel::Info),
                                 "ConsentService AskForConsentAsync for type AdvertisingIdentifier "
                                 "using view AdvertisingIdentifierConsentView."),
              expected.asked);
    EXPECT_THAT(log.Lines(LogLevel::Error), IsEmpty());
  }
}

TEST_F(AdStartUp, TellsOfEachReturnFromTheBackground) {
  Launch();
  int returns = 0;
  BVSDK::BackFromBackgroundEvent().Add(App::Owner(), [&] { ++returns; });
  engine->SetPaused(true);
  EXPECT_EQ(returns, 0);
  engine->SetPaused(false);
  // The event comes straight from SetPaused(false), with no frame run in between; going to the
  // background raises nothing.
  EXPECT_EQ(returns, 1);
  EXPECT_THAT(Calls("AdMediation", "SetPaused"),
              ElementsAre("SetPaused[true]", "SetPaused[false]"));
}

TEST(PropertyLists, GiveScalarsAsTextAndNeedADictionary) {
  // A true flag becomes "True" with a capital letter, and a list keeps its key but loses its
  // content, so a caller cannot tell it from an empty string.
  EXPECT_EQ(ParsePropertyList(R"(<plist version="1.0"><dict>
      <key>text</key><string>a &amp; b</string> <key>empty</key><string/>
      <key>whole</key><integer>-3</integer> <key>real</key><real>2.5</real>
      <key>flag</key><true/> <key>list</key><array/></dict></plist>)"),
            (PropertyList{{"text", "a & b"},
                          {"empty", ""},
                          {"whole", "-3"},
                          {"real", "2.5"},
                          {"flag", "True"},
                          {"list", ""}}));
  // Bad input gives no value at all, which callers can tell from an empty dictionary. The cases
  // include a list at the top level and a text cut off inside a key.
  for (const char* bad :
       {"", "just words, no list", "<plist><array/></plist>", "<plist><dict><key>a"}) {
    EXPECT_EQ(ParsePropertyList(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace Tenvora::Brevio
