#pragma once

#include <string>

namespace Tenvora::Brevio {

/// The bridge to the mediation vendor's ad-quality SDK.
class IronSourceAdQuality {
 public:
  static void Start(const std::string& appKey);
  static void SetUserConsent(bool consent);
};

}  // namespace Tenvora::Brevio
