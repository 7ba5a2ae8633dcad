/*
 * Keeps the scene's main object inactive until the privacy policy is granted. Waking leads to one
 * consent check, either at once or when the core reports that it has initialised. That check
 * activates the object if consent is already there, and otherwise leaves a subscription that does
 * so when the grant arrives.
 */
#include "monetisation/game_glue/bvsdk_consent.h"

#include "engine/core/debug.h"
#include "sdk_core/privacy/consent_service.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/container/core.h"

namespace game {

using namespace Halvex::Privacy;
using engine::Debug;
using Halvex::Core;
using Halvex::Format;
using Halvex::Config::ConfigTools;

void BVSDKConsent::OnWake() {
  // The services may still be waiting for remote config.
  if (Core::GetService<ConsentService>() && !Core::IsInitializing()) {
    CheckConsent();
  } else {
    Core::InitializationSucceeded().Add(*this, &BVSDKConsent::CheckConsent);
  }
}

void BVSDKConsent::CheckConsent() {
  // The service has to exist by now. OnWake tests for it before calling directly, and otherwise
  // the call waits for successful initialisation.
  ConsentService& consent = *Core::GetService<ConsentService>();
  const ConsentStatus now = consent.GetConsentStatus(ConsentType::PrivacyPolicy);
  if (now == ConsentStatus::Granted) {
    Debug::Log(Format("Consent Status: {0}", now));
    return StartScene();
  }
  // Changes to other consent types, or to another status, are logged and leave the gate closed.
  consent.ConsentStatusChanged().Add(*this, [this](ConsentType type, ConsentStatus status) {
    Debug::Log(Format("Consent =>  Type: {0} Status : {1}", type, status));
    if (type == ConsentType::PrivacyPolicy && status == ConsentStatus::Granted) StartScene();
  });
}

void BVSDKConsent::ReportGameOpen() {
  ConfigTools::ReportLaunchStage(ConfigTools::LaunchStage::GameOpen);
}

}  // namespace game
