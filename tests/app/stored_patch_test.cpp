#include "engine/storage/prefs.h"
#include "harness/game_test.h"
#include "sdk_core/runtime/container/core.h"

namespace {

namespace fs = std::filesystem;
using desktop::StringMap;
using driver::View;
using engine::Prefs;

constexpr char kLevelKey[] = "PlayerPrebs_currentLevel";
const engine::PrefValues kReturning = {{"FirstPlay", 0},
                                       {"consent_status_PrivacyPolicy", 1},
                                       {"consent_status_Analytics", 1},
                                       {kLevelKey, 3}};

/// A remote patch is stored by one launch and in force at the next, whatever it holds.
class StoredPatchTest : public harness::GameTest {
 protected:
  bool IsStored() const { return fs::exists(dataDir.Path() / "lastPatch.json"); }

  /// Launches with the patch on the server until it is stored, and then with no server.
  void StoreAndRelaunch(const std::string& patch, bool acceptFirst) {
    options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", patch}};
    acceptFirst ? Start() : Launch();
    ASSERT_TRUE(Soon([&] { return IsStored(); }));
    options.device.remoteConfig.reset();
    Launch();
  }

  /// A new install, or one whose player has answered the consent and reached level 4.
  void Begin(bool returning) {
    Quit();
    for (const auto& entry : fs::directory_iterator(dataDir.Path())) fs::remove_all(entry);
    if (returning) Store(kReturning);
  }

  /// Launches and plays until the game shows. Whether the privacy popup came on the way.
  bool EnterGame() {
    Launch();
    const View first = player->WaitUntil("the game or its popup", [](const View& now) {
      return !now.spools.empty() || now.HasScreen("HomePanel") || now.Button("accept");
    });
    player->EnterGame();
    // The game counts as open once its own start hooks have run.
    Wait(0.5);
    return first.Button("accept") != nullptr;
  }
};

// Each of these kept players out. The server goes on sending the patch all along, as a server that
// doesn't know better would.
TEST_F(StoredPatchTest, APatchOpensTheGameAtItsFirstLaunchOrIsRefused) {
  const struct {
    const char* patch;
    bool kept;
  } cases[] = {
      // A consent row that its view can't show, or whose view doesn't exist.
      {R"({"consent":{"consentTypeViewConfigurations":{"3":{"consentType":16,
          "consentViewTypeName":"Halvex.Privacy.AdvertisingIdentifierConsentView",
          "askForConsentAutomatically":true}}}})",
       false},
      {R"({"consent":{"consentTypeViewConfigurations":{"3":{"consentType":16,
          "consentViewTypeName":"Halvex.Privacy.Unheard","askForConsentAutomatically":true}}}})",
       false},
      // Services that don't exist, found only after the wait for remote values.
      {R"({"servicesFacade":{"waitForRemoteConfig":true,
          "servicesConfig":{"assetsServiceType":"No.Such"}}})",
       false},
      {R"({"servicesFacade":{"waitForRemoteConfig":true,
          "servicesConfig":{"frameHostServiceType":"Made.Up"}}})",
       false},
      // Scalars made an array or an object: going back must not leave a null.
      {R"({"consent":{"consentTypeViewConfigurations":{"0":{"consentType":[]}}}})", false},
      {R"({"consent":{"consentTypeViewConfigurations":{"0":{"consentViewTypeName":{"a":"1"}}}}})",
       false},
      // A storage that nothing stands behind: the answers would never be kept.
      {R"({"consent":{"consentStatusDataTypeName":"Halvex.Privacy.DataServiceConsentStatusData"}})",
       false},
      // The privacy popup, asked by itself, still covers analytics.
      {R"({"consent":{"consentTypeViewConfigurations":{"1":{"askForConsentAutomatically":false}}}})",
       true},
      {R"({"consent":{"consentManagementViewTypeName":"Halvex.Privacy.PrivacyPolicyView"}})", true},
  };
  for (const bool returning : {false, true}) {
    for (const auto& [patch, kept] : cases) {
      SCOPED_TRACE(testing::Message() << (returning ? "returning: " : "new: ") << patch);
      Begin(returning);
      options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", patch}};
      // It arrives while the first launch waits for the player's consent, or at the home screen.
      Launch();
      ASSERT_TRUE(Soon([&] { return IsStored(); }));

      EXPECT_EQ(EnterGame(), !returning);
      EXPECT_EQ(Prefs::GetInt("consent_status_PrivacyPolicy"), 1);
      EXPECT_EQ(Prefs::GetInt("consent_status_Analytics"), 1);
      EXPECT_EQ(Prefs::GetInt(kLevelKey), returning ? 3 : 0);
      // Going back leaves the shipped values, and no null, in what the SDK holds.
      EXPECT_EQ(Halvex::Core::Config()
                    .GetProperty("consent/consentTypeViewConfigurations/0/consentType")
                    ->Value(),
                "1");

      log.Clear();
      EXPECT_FALSE(EnterGame());
      EXPECT_EQ(IsStored(), kept);
      EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
    }
  }
}

TEST_F(StoredPatchTest, APatchThatIsNotOneWholeObjectIsNeverStored) {
  for (const char* patch :
       {"[1,2]", R"({"diagnostics":{}}xx)", R"({"diagnostics":{}} {"consent":null})"}) {
    SCOPED_TRACE(patch);
    Begin(/*returning=*/true);
    options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", patch}};
    Launch();
    ASSERT_TRUE(Soon([&] { return log.Contains("Unable to apply patch"); }));
    EXPECT_FALSE(EnterGame());
    EXPECT_FALSE(IsStored());
    log.Clear();
  }
}

// The guards at launch can't see a patch that comes while start-up waits for remote values: the
// services start under it at once. Whatever then fails goes back to the shipped configuration.
TEST_F(StoredPatchTest, WhatFailsUnderAPatchThatCameDuringStartUpGoesBackInTheSameLaunch) {
  constexpr char kWaiting[] = R"({"servicesFacade":{"waitForRemoteConfig":true}})";
  const struct {
    const char* patch;
    bool returning;
  } cases[] = {
      {R"({"servicesFacade":{"servicesConfig":{"assetsServiceType":"No.Such"}}})", true},
      {R"({"servicesFacade":{"waitForRemoteConfig":true},"diagnostics":{"throwExceptions":"true"},
          "consent":{"consentStatusDataTypeName":"Halvex.Privacy.DataServiceConsentStatusData"}})",
       true},
      // The privacy popup is answered, and then the second view fails.
      {R"({"servicesFacade":{"waitForRemoteConfig":true},
          "consent":{"consentTypeViewConfigurations":{"3":{"consentType":16,
          "consentViewTypeName":"Halvex.Privacy.AdvertisingIdentifierConsentView",
          "askForConsentAutomatically":true}}}})",
       false},
  };
  for (const auto& [patch, returning] : cases) {
    SCOPED_TRACE(patch);
    Begin(/*returning=*/true);
    options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", kWaiting}};
    Launch();
    ASSERT_TRUE(Soon([&] { return IsStored(); }));
    options.device.remoteConfig.reset();
    EXPECT_FALSE(EnterGame());
    if (!returning) {
      Store(
          {{"FirstPlay", 1}, {"consent_status_PrivacyPolicy", 0}, {"consent_status_Analytics", 0}});
    }

    options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", patch}};
    EXPECT_EQ(EnterGame(), !returning);
    EXPECT_EQ(Look().Button("accept"), nullptr);
    EXPECT_FALSE(IsStored());
    EXPECT_EQ(Prefs::GetInt("consent_status_PrivacyPolicy"), 1);
    EXPECT_EQ(Prefs::GetInt("consent_status_Analytics"), 1);
    EXPECT_TRUE(log.Contains("The configuration patch has been refused"));
    log.Clear();
    EXPECT_FALSE(EnterGame());
  }
}

// A launch that ends before anything waits for the player has failed the patch on trial, unless
// the patch has opened the game before. Quitting at the privacy popup is no failure.
TEST_F(StoredPatchTest, OnlyOneLaunchMayEndUnderAPatchBeforeTheGameOpens) {
  constexpr char kPatch[] =
      R"({"core_applicationMetadata":{"termsOfServiceUrl":"http://127.0.0.1/terms"}})";
  const auto store = [&] {
    options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", kPatch}};
    Launch();
    ASSERT_TRUE(Soon([&] { return IsStored(); }));
  };

  Begin(/*returning=*/true);
  store();
  Launch();
  Quit();
  EXPECT_FALSE(EnterGame());
  EXPECT_FALSE(IsStored());
  // The server still sends it, and it is not taken again.
  EXPECT_FALSE(EnterGame());
  EXPECT_FALSE(IsStored());

  Begin(/*returning=*/false);
  store();
  for (int quitAtThePopup = 0; quitAtThePopup < 2; ++quitAtThePopup) {
    Launch();
    player->WaitForScreen("PrivacyPopup");
    EXPECT_TRUE(IsStored());
  }
  EXPECT_TRUE(EnterGame());
  // Kept for good: a launch that ends early costs it nothing now.
  Launch();
  Quit();
  EXPECT_FALSE(EnterGame());
  EXPECT_TRUE(IsStored());
  EXPECT_EQ(
      Halvex::Core::Config().GetProperty("core_applicationMetadata/termsOfServiceUrl")->Value(),
      "http://127.0.0.1/terms");
}

// It arrives while the first launch waits for the player's consent.
TEST_F(StoredPatchTest, APatchAfterWhichTheConsentCanNotBeAskedIsRefused) {
  const struct {
    const char* patch;
    bool refused;
  } cases[] = {
      {R"({"consent":{"consentTypeViewConfigurations":{"0":{"consentViewTypeName":"Unheard.Of"},
                                                       "1":{"consentViewTypeName":"Unheard.Of"}}}})",
       true},
      {R"({"consent":{"consentTypeViewConfigurations":{"0":{"askForConsentAutomatically":"false"},
                                                       "1":{"askForConsentAutomatically":"false"}}}})",
       true},
      {R"({"consent":{"consentTypeViewConfigurations":null}})", true},
      {R"({"consent":{"consentTypeViewConfigurations":{"0":{"consentType":99}}}})", true},
      {R"({"consent":{"consentTypeViewConfigurations":{"1":{"consentType":32}}}})", true},
      {R"({"consent":{"consentManagementViewTypeName":"Halvex.Privacy.PrivacyPolicyView"}})",
       false}};
  for (const auto& [patch, refused] : cases) {
    SCOPED_TRACE(patch);
    StoreAndRelaunch(patch, /*acceptFirst=*/false);
    player->WaitForScreen("PrivacyPopup");
    player->EnterGame();
    EXPECT_NE(IsStored(), refused);
    Store({{"consent_status_PrivacyPolicy", 0}, {"consent_status_Analytics", 0}});
  }
}

TEST_F(StoredPatchTest, APatchThatStopsStartUpIsRefusedAndTheSameLaunchGoesOn) {
  constexpr char kThrowing[] = R"("diagnostics":{"throwExceptions":"true"},
      "consent":{"consentStatusDataTypeName":"Halvex.Privacy.DataServiceConsentStatusData"})";
  const std::string patches[] = {
      R"({"servicesFacade":{"waitForRemoteConfig":"true"},
          "core_firebaseRemoteConfig":{"coreDiffKey":""}})",
      "{" + std::string(kThrowing) + "}",
      R"({"servicesFacade":{"waitForRemoteConfig":"true"},)" + std::string(kThrowing) + "}"};
  for (const std::string& patch : patches) {
    SCOPED_TRACE(patch);
    EXPECT_NO_THROW(StoreAndRelaunch(patch, /*acceptFirst=*/true));
    player->WaitForScreen("HomePanel");
    EXPECT_FALSE(IsStored());
  }
}

}  // namespace
