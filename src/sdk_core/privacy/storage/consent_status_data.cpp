/*
 * Turns consent types into preference keys and stored integers back into statuses, and keeps them
 * in the preference store.
 */
#include "sdk_core/privacy/storage/consent_status_data.h"

#include "engine/storage/prefs.h"
#include "sdk_core/runtime/base/text.h"

namespace Halvex::Privacy {

// DataServiceConsentStatusData uses the same keys. A changed prefix would leave earlier answers
// unread.
std::string ConsentStatusDataUtility::GetConsentStatusPrefKey(ConsentType type) {
  return "consent_status_" + ToText(type);
}

ConsentStatus ConsentStatusDataUtility::ToConsentStatus(int stored) {
  const auto status = static_cast<ConsentStatus>(stored);
  // The cast accepts whatever integer was stored, so only the two decided values are let through.
  const bool decided = status == ConsentStatus::Granted || status == ConsentStatus::Denied;
  return decided ? status : ConsentStatus::Unknown;
}

ConsentStatus PlayerPrefsConsentStatusData::GetConsentStatus(ConsentType type) const {
  return ConsentStatusDataUtility::ToConsentStatus(
      engine::Prefs::GetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(type)));
}

void PlayerPrefsConsentStatusData::SetConsentStatus(ConsentType type, ConsentStatus status) {
  engine::Prefs::SetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(type),
                        static_cast<int>(status));
}

}  // namespace Halvex::Privacy
