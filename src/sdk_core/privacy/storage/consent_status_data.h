#pragma once

#include <string>

#include "engine/core/task.h"
#include "sdk_core/privacy/consent/consent_types.h"

namespace Halvex::Privacy {

/// Where consent statuses are kept between launches. Main thread only.
class IConsentStatusData {
 public:
  virtual ~IConsentStatusData() = default;

  virtual engine::Task<> WaitForInitialization() = 0;
  virtual ConsentStatus GetConsentStatus(ConsentType type) const = 0;
  virtual void SetConsentStatus(ConsentType type, ConsentStatus status) = 0;
  virtual engine::Task<bool> SaveConsentStatuses() = 0;
};

class ConsentStatusDataUtility {
 public:
  static std::string GetConsentStatusPrefKey(ConsentType type);
  /// A stored number that is no status reads as Unknown, so that the player is asked again.
  static ConsentStatus ToConsentStatus(int stored);
};

/// One integer to a type in the preference store, which writes itself out.
class PlayerPrefsConsentStatusData : public IConsentStatusData {
 public:
  engine::Task<> WaitForInitialization() override { return engine::CompletedTask(); }
  ConsentStatus GetConsentStatus(ConsentType type) const override;
  void SetConsentStatus(ConsentType type, ConsentStatus status) override;
  engine::Task<bool> SaveConsentStatuses() override { return engine::CompletedTask(true); }
};

}  // namespace Halvex::Privacy
