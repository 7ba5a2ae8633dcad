#pragma once

#include <memory>

#include "sdk_core/privacy/storage/consent_status_data.h"
#include "sdk_core/runtime/base/smart_property.h"

namespace Halvex::Privacy {

/// The same keys in the default local container of the SDK's data service, for an app that has one.
class DataServiceConsentStatusData : public IConsentStatusData {
 public:
  /// Reports a missing data service through Exceptions::Throw.
  DataServiceConsentStatusData();

  engine::Task<> WaitForInitialization() override;
  ConsentStatus GetConsentStatus(ConsentType type) const override;
  void SetConsentStatus(ConsentType type, ConsentStatus status) override;
  engine::Task<bool> SaveConsentStatuses() override;

 private:
  /// Null, with an error, without a service or a container.
  static std::shared_ptr<SmartProperty<int>> PropertyOf(ConsentType type);

  engine::TaskSource<> containerReady_;
  engine::Lifetime lifetime_;
};

}  // namespace Halvex::Privacy
