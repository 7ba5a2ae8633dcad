#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/analytics/event_parameters.h"

namespace platform {

struct SocialNetworkOptions {
  std::string appId;
  bool cookie = false;
  bool logging = false;
  bool status = false;
  bool xfbml = false;
  bool frictionlessRequests = false;
  std::string webLocale;
};

/// The social network's SDK. Main thread only, its answers included.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  /// Starts the SDK, without options on its packaged settings. Unless its owner has ended by then,
  /// `onComplete` is called in a later frame, whether or not the start succeeded.
  virtual void Initialize(const engine::Lifetime& owner, engine::Action onComplete,
                          const std::optional<SocialNetworkOptions>& options = std::nullopt) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void ActivateApp() = 0;
  /// An event without a value.
  virtual void LogAppEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
  virtual void LogPurchase(double amount, const std::string& currency) = 0;

  virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace platform
