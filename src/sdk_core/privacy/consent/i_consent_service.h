#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "sdk_core/privacy/consent/consent_types.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Privacy {

/// Keeps the player's privacy consents, one status to a type, and asks for them. Main thread only.
class IConsentService : public virtual ICoreService {
 public:
  /// Raised for each single type that an answer, or the device, changes.
  virtual engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() = 0;

  /// Unknown, with a warning, for anything but a single type.
  virtual ConsentStatus GetConsentStatus(ConsentType consentType) const = 0;
  /// Stores the status for each type in the mask. It neither saves nor raises the event.
  virtual void SetConsentStatus(ConsentType consentType, ConsentStatus status) = 0;

  /// Shows, one after another, the views that are configured for the types in the mask. Nothing is
  /// stored unless all of them succeed.
  virtual engine::Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
  /// Shows the view that covers all types at once.
  virtual engine::Task<ConsentViewResult> OpenConsentManagementAsync() = 0;
};

}  // namespace Halvex::Privacy
