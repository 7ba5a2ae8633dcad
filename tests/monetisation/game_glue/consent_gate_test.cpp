/*
 * Checks what may run before the privacy popup is answered, what starts once it is accepted, and
 * how a remote patch to the core configuration behaves across relaunches. Launch leaves a new
 * player at the popup, and EnterGame goes on past it. Consent and accepted patches are kept
 * between launches, so the order of launches within a test matters.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspection.h"
#include "monetisation/game_glue/glue_test.h"
#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/runtime/container/core.h"

namespace game {
namespace {

using desktop::StringMap;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

using ConsentGateTest = GlueTest;

TEST_F(ConsentGateTest, NothingRunsUntilThePopupIsAcceptedAndLaterLaunchesDoNotAsk) {
  Launch();
  // Neither time, nor a tap beside the popup, nor pausing and resuming may count as an answer.
  Wait(20);
  session->Tap({20, 20});
  session->SetPaused(true);
  session->SetPaused(false);
  Wait(1);
  EXPECT_THAT(Look().screens, ElementsAre("PrivacyPopup"));
  EXPECT_TRUE(Look().HasText("You need to accept the privacy policy first."));
  EXPECT_THAT(engine::LayoutProblems(), IsEmpty());
  EXPECT_FALSE(BVSDKManager::INSTANCE());
  EXPECT_FALSE(engine::Prefs::HasKey("FirstPlay"));
  // The complete list of calls allowed before consent; a service that makes any other call this
  // early fails here.
  EXPECT_THAT(TakeCalls(),
              Each(AnyOf(StartsWith("GoogleAdvertisingId."), StartsWith("PrivacyPopup."),
                         StartsWith("Analytics.get"), StartsWith("Analytics.setEngineProxy"),
                         StartsWith("FirebaseRemoteConfigWrapper."),
                         "TQFirebaseMessagingService.fetchToken[]")));

  player->EnterGame();
  EXPECT_THAT(TakeCalls(),
              IsSupersetOf({"Analytics.setConsent[true]", "PlayAnalytics.Initialize[]",
                            "SocialNetwork.ActivateApp[]", "FirebaseRemoteConfigWrapper.fetch[]"}));

  Launch();
  player->WaitForScreen("HomePanel");
  EXPECT_THAT(TakeCalls("PrivacyPopup"), IsEmpty());
}

TEST_F(ConsentGateTest, ADeniedPolicyKeepsTheGameShut) {
  // The policy is stored as denied; a different status stored for analytics does not open the
  // gate.
  Store({{"consent_status_PrivacyPolicy", 2}, {"consent_status_Analytics", 1}});
  Launch();
  Wait(5);
  EXPECT_EQ(Look().scene, "GamePlay");
  EXPECT_FALSE(BVSDKManager::INSTANCE());
}

TEST_F(ConsentGateTest, ARemotePatchIsStillInForceAfterARelaunchEvenOneThatMakesStartUpWait) {
  const auto policyUrl = [] {
    return Halvex::Core::GetService<Halvex::Metadata::IApplicationMetadataService>()
        ->GetPrivacyPolicyUrl();
  };
  options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", R"({
      "core_applicationMetadata": {"privacyPolicyUrl": "http://127.0.0.1/new"},
      "servicesFacade": {"waitForRemoteConfig": true}})"}};
  Start();
  EXPECT_EQ(policyUrl(), "http://127.0.0.1/new");

  // With no remote values on the second launch, the new address can only come from the stored
  // patch.
  options.device.remoteConfig.reset();
  Launch();
  // The gate wakes before there is a consent service to ask.
  engine::Scenes::Load("GamePlay");
  session->RunFrames();
  // The stored patch makes the core wait for remote values, so the gate finds it still
  // initialising and must wait as well instead of failing.
  EXPECT_TRUE(Halvex::Core::IsInitializing());
  player->WaitForScreen("HomePanel");
  EXPECT_EQ(policyUrl(), "http://127.0.0.1/new");
}

TEST_F(ConsentGateTest, AStoredPatchThatWouldKeepTheGameShutIsRefused) {
  // The patches break start-up in four ways: no automatic initialisation, an unknown service type,
  // no consent section, and a consent section without content.
  for (
      const char* patch :
      {R"({"servicesFacade": {"initializeCoreAutomatically": false}})",
       R"({"servicesFacade": {"servicesConfig": {"assetsServiceType": "Unheard.Of"}}})",
       R"({"consent": null})",
       R"({"consent": {"consentStatusDataTypeName": "", "consentTypeViewConfigurations": null}})"}) {
    SCOPED_TRACE(patch);
    options.device.remoteConfig = StringMap{{"CORE_CONFIG_DIFF", patch}};
    Start();
    options.device.remoteConfig.reset();
    // The first start receives the patch; this one gets no remote values, so it would fail if the
    // patch had been kept and applied.
    EXPECT_NO_THROW(Start());
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "lastPatch.json"));
  }
}

TEST_F(ConsentGateTest, AReloadedSceneLeavesNoSubscriberBehind) {
  Launch();
  Wait(1);
  // The first scene's gate has already subscribed by now. If it stayed subscribed, accepting would
  // log the consent line twice.
  engine::Scenes::Load("Init");
  Wait(1);
  player->EnterGame();
  const auto lines = [&] { return log.Lines(engine::LogLevel::Info); };
  EXPECT_THAT(lines(), Contains("Consent =>  Type: PrivacyPolicy Status : Granted").Times(1));

  // Consent is given by now, so this reload reaches the home screen without a popup; a leftover
  // subscriber would log the token twice.
  engine::Scenes::Load("Init");
  player->WaitForScreen("HomePanel");
  session->Phone().RenewPushToken("fresh");
  Wait(0.1);
  EXPECT_THAT(TakeCalls("fresh"), Contains(StartsWith("Analytics.logEvent")).Times(1));
  EXPECT_EQ(Manager().threadStichSpeedValue, 3);
}

}  // namespace
}  // namespace game
