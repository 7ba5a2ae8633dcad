#pragma once

#include "sdk_core/privacy/views/i_consent_view.h"

namespace Halvex::Privacy {

/// Shows nothing and changes nothing: on Android this consent is a setting of the device.
class AdvertisingIdentifierConsentView : public IConsentView {
 public:
  ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }

  engine::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override {
    return engine::CompletedTask(ConsentViewResult(std::move(states)));
  }
};

}  // namespace Halvex::Privacy
