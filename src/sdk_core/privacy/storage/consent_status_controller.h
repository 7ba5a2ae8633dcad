#pragma once

#include <memory>
#include <string>

#include "sdk_core/privacy/storage/consent_status_data.h"

namespace Halvex::Privacy {

/// The one front to both sources of a status: the device for the advertising identifier, and the
/// storage for the rest. A source that is missing reads as Unknown. Main thread only.
class ConsentStatusController : public engine::Lifetime {
 public:
  explicit ConsentStatusController(const std::string& consentStatusDataTypeName);

  /// Done when the device has answered and the storage is ready.
  engine::Task<> WaitForInitialization();
  ConsentStatus GetConsentStatus(ConsentType type) const;
  void SetConsentStatus(ConsentType type, ConsentStatus status);
  engine::Task<bool> SaveConsentStatuses();

  /// Raised when the device reports a change.
  engine::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

 private:
  std::shared_ptr<IConsentStatusData> consentStatusData_;
};

}  // namespace Halvex::Privacy
