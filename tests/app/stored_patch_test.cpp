#include "harness/game_test.h"

namespace {

namespace fs = std::filesystem;
using desktop::StringMap;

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
};

// It arrives while the first launch waits for the player's consent.
TEST_F(StoredPatchTest, APatchAfterWhichTheConsentCanNotBeAskedIsRevoked) {
  const struct {
    const char* patch;
    bool revoked;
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
  for (const auto& [patch, revoked] : cases) {
    SCOPED_TRACE(patch);
    StoreAndRelaunch(patch, /*acceptFirst=*/false);
    player->WaitForScreen("PrivacyPopup");
    player->EnterGame();
    EXPECT_NE(IsStored(), revoked);
    Store({{"consent_status_PrivacyPolicy", 0}, {"consent_status_Analytics", 0}});
  }
}

TEST_F(StoredPatchTest, APatchThatStopsStartUpIsRevokedAndTheSameLaunchGoesOn) {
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
