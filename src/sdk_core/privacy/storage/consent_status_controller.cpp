/*
 * Routes each status to its source: the advertising identifier is read from the advertising-id
 * service, and other types from the configured storage. Callers await initialisation first, then
 * read or write, and save as a separate step.
 */
#include "sdk_core/privacy/storage/consent_status_controller.h"

#include "sdk_core/privacy/advertising_id/i_advertising_id_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex::Privacy {

using AdvertisingId::IAdvertisingIdService;

// When no storage can be made, the error is logged and the pointer stays null; the other methods
// test for that, so the device's status can still be read.
ConsentStatusController::ConsentStatusController(const std::string& consentStatusDataTypeName)
    : consentStatusData_(
          CreateConfigured<IConsentStatusData>(FindConfiguredType(consentStatusDataTypeName))) {
  if (!consentStatusData_) {
    Log::ErrorFormat(
        "{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
        "ConsentStatusController", consentStatusDataTypeName, "ConsentConfigNode");
  }
  if (auto* advertisingId = Core::GetService<IAdvertisingIdService>()) {
    advertisingId->ConsentStatusChanged().Add(*this, [this](ConsentStatus status) {
      ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status);
    });
  }
}

engine::Task<> ConsentStatusController::WaitForInitialization() {
  if (auto* advertisingId = Core::GetService<IAdvertisingIdService>()) {
    // GetConsentStatus reads only the cached device status, so the device's answer is awaited here
    // first.
    co_await advertisingId->GetAdvertisingIdInfoAsync();
  }
  if (consentStatusData_) co_await consentStatusData_->WaitForInitialization();
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType type) const {
  if (type == ConsentType::AdvertisingIdentifier) {
    auto* advertisingId = Core::GetService<IAdvertisingIdService>();
    return advertisingId ? advertisingId->GetCachedConsentStatus() : ConsentStatus::Unknown;
  }
  return consentStatusData_ ? consentStatusData_->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType type, ConsentStatus status) {
  if (consentStatusData_) consentStatusData_->SetConsentStatus(type, status);
}

// Without a storage the default task isn't valid, and a completed false takes its place, so the
// caller can await the result either way.
engine::Task<bool> ConsentStatusController::SaveConsentStatuses() {
  const auto saved =
      consentStatusData_ ? consentStatusData_->SaveConsentStatuses() : engine::Task<bool>();
  return saved.IsValid() ? saved : engine::CompletedTask(false);
}

}  // namespace Halvex::Privacy
