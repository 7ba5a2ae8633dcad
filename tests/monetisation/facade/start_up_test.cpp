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
    LaunchCore();
    BVSDK::StartBVSDK();
    int frames = 0;
    for (; frames < 900 && !BVSDK::InitializationComplete(); ++frames) Wait(kFrame);
    return static_cast<float>(frames) * kFrame;
  }

  void ForgetConsents() {
    for (const std::string type : {"PrivacyPolicy", "Analytics"}) {
      Prefs::DeleteKey("consent_status_" + type);
    }
  }
};

TEST_F(AdStartUp, SetsUpEveryOutsideSdkOnce) {
  profile.conversionData = {
      {{"af_status", "Non-organic"}, {"media_source", "yarn-ads_int 2"}, {"campaign", "spring"}}};
  remote = {{"ironsource_custom_segment_name_2", "tier"},
            {"ironsource_custom_segment_value_2", "gold"},
            {"ironsource_custom_segment_name_3", "without a value"},
            {"IS_TEST_SUITE_ON", "true"}};
  local->at("wait_for_deeplink") = "TRUE";
  local->at("deeplink_wait_time") = "0.5";
  Launch();
  BVSDK::StartBVSDK();
  Wait(1);

  EXPECT_THAT(
      Calls("Attribution"),
      ElementsAre("Initialize[]", R"(SetCustomerUserId["5eed1e55c0ffee00d15ea5ed0000cafe"])",
                  "Start[]", "StartAdRevenue[]",
                  R"(UpdateUninstallToken["desktop-push-token-5eed1e55"])",
                  R"(SetAdditionalData[{"ads":"0.1.6.0","bvsdk":"1.47.0 IS",)"
                  R"("cp":"1.5.14.0,2.0.5.0","med":"1.0.0-desktop"}])"));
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

TEST_F(AdStartUp, PassesARefusalOn) {
  Prefs::SetInt("consent_status_PrivacyPolicy", 2);
  profile.limitAdTracking = true;
  Launch();
  EXPECT_THAT(Calls("AdMediation"),
              IsSupersetOf({"SetConsent[false]", R"(SetMetaData["do_not_sell","true"])"}));
  EXPECT_THAT(Calls("SocialNetwork", "Set"), ElementsAre("SetAdvertiserTrackingEnabled[false]"));
  EXPECT_THAT(Calls("com.facebook.ads.AdSettings"), IsEmpty());
}

TEST_F(AdStartUp, AttributionAndAdsWaitForConsentEvenPastAFailedFetch) {
  ForgetConsents();
  profile.remoteConfig.reset();
  Launch();
  EXPECT_TRUE(GameObject::Find("BannerMechanism"));
  EXPECT_THAT(Calls("Attribution"), IsEmpty());
  EXPECT_THAT(Calls("AdMediation"), IsEmpty());

  BVSDK::ShowBanner();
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
    local->erase("deeplink_wait_time");
    for (const auto& [key, value] : keys) (*local)[key] = value;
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
  Wait(6);
  EXPECT_EQ(conversions, 1);
  EXPECT_EQ(Prefs::GetString("BVSDK_ad_source"), "organic");
  EXPECT_THAT(Calls(kAnalytics, "setUserProperty"),
              ElementsAre(HasSubstr("unknown"), HasSubstr("organic")));
  EXPECT_THAT(Calls("AdMediation", "Initialize"), SizeIs(1));
}

TEST_F(AdStartUp, OddConversionDataStillReleasesTheWaiters) {
  profile.conversionDelay = 100;
  Launch();
  auto& provider = *GameObject::FindComponent<AppsFlyerProvider>();
  int releases = 0;
  provider.ReceivedConversionData.Add(App::Owner(), [&] { ++releases; });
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
  EXPECT_EQ(BVSDK::GetAppId(), "com.kelvane.purlmoor");
  Wait(1);
  EXPECT_EQ(BVSDK::GetParameter("both"), "remote");
  EXPECT_EQ(BVSDK::GetParameter("blank"), "local");
  EXPECT_EQ(BVSDK::GetParameter("neither"), "");
  EXPECT_TRUE(BVSDK::IsRewardedReady("any", false));

  GameObject::Find("BVSDK")->Destroy();
  Wait(kFrame);
  BVSDK::StartBVSDK();
  BVSDK::ShowRewarded("any");
  EXPECT_EQ(BVSDK::GetParameter("both"), "");
  EXPECT_FALSE(BVSDK::IsRewardedReady("any", true));
  EXPECT_FALSE(GameObject::Find("BVSDK"));
}

TEST_F(AdStartUp, CopesWithoutAPropertyList) {
  local.reset();
  Launch();
  EXPECT_TRUE(log.Contains("AndroidConfiguration.plist is missing or not a dictionary"));
  EXPECT_TRUE(log.Contains(R"(has no "IronSource_id")"));
  EXPECT_THAT(Calls("AdMediation", "Initialize"), ElementsAre(R"(Initialize[""])"));
}

TEST_F(AdStartUp, AsksForConsentOnRequest) {
  Launch();
  const Task<> asking = BVSDK::ShowConsent();
  Wait(0.5f);
  EXPECT_FALSE(asking.IsDone());
  Press("accept");
  ASSERT_TRUE(asking.IsDone());
  EXPECT_NO_THROW(asking.Result());

  BVSDK::SetReviewMode(true);
  Wait(0.5f);
  EXPECT_FALSE(log.Contains("Error while showing popup"));
}

TEST_F(AdStartUp, TellsOfEachReturnFromTheBackground) {
  Launch();
  int returns = 0;
  BVSDK::BackFromBackgroundEvent().Add(App::Owner(), [&] { ++returns; });
  engine->SetPaused(true);
  EXPECT_EQ(returns, 0);
  engine->SetPaused(false);
  EXPECT_EQ(returns, 1);
  EXPECT_THAT(Calls("AdMediation", "SetPaused"),
              ElementsAre("SetPaused[true]", "SetPaused[false]"));
}

TEST(PropertyLists, GiveScalarsAsTextAndNeedADictionary) {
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
  for (const char* bad :
       {"", "just words, no list", "<plist><array/></plist>", "<plist><dict><key>a"}) {
    EXPECT_EQ(ParsePropertyList(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace Tenvora::Brevio
