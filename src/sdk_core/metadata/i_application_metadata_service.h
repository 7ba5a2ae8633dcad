#pragma once

#include <string>

#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Metadata {

/// Facts about the application. The addresses are those for the device's language.
class IApplicationMetadataService : public virtual ICoreService {
 public:
  /// The package name. Any thread.
  virtual const std::string& StoreApplicationIdentifier() const = 0;
  virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
  virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

}  // namespace Halvex::Metadata
