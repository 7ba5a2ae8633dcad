/*
 * Gives the ad layer one way to read a consent status that tolerates an absent service, and brings
 * the consent types' names into its namespace.
 */
#pragma once

#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {

using Halvex::Privacy::ConsentStatus;
using Halvex::Privacy::ConsentType;
using Halvex::Privacy::IConsentService;

/// Unknown when there is no consent service.
inline ConsentStatus StatusOf(ConsentType type) {
  const auto service = Halvex::Core::GetService<IConsentService>();
  return service ? service->GetConsentStatus(type) : ConsentStatus::Unknown;
}

}  // namespace Tenvora::Brevio
