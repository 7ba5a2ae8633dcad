#include "sdk_core/firebase/android/consent_check.h"

#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::Firebase::Android {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

void CheckAnalyticsConsent(const engine::Lifetime& owner, std::function<void(bool)> setEnabled) {
  auto* consent = Core::GetService<Privacy::IConsentService>();
  if (!consent) return;
  const ConsentStatus now = consent->GetConsentStatus(ConsentType::Analytics);
  if (now != ConsentStatus::Unknown) return setEnabled(now == ConsentStatus::Granted);

  consent->ConsentStatusChanged().Add(owner, [setEnabled](ConsentType type, ConsentStatus status) {
    if (type == ConsentType::Analytics && status != ConsentStatus::Unknown) {
      setEnabled(status == ConsentStatus::Granted);
    }
  });
}

}  // namespace Halvex::Firebase::Android
