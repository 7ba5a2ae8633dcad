#pragma once

#include <mutex>
#include <optional>

#include "sdk_core/privacy/advertising_id/i_advertising_id_service.h"
#include "sdk_core/privacy/advertising_id/shared_request.h"

namespace Halvex::AdvertisingId {

/// The part of the service that every platform shares.
class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
 public:
  engine::Event<Privacy::ConsentStatus>& ConsentStatusChanged() override {
    return consentStatusChanged_;
  }
  engine::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
  Privacy::ConsentStatus GetCachedConsentStatus() const override;

 protected:
  /// Asks the platform, whose answer goes to OnAdvertisingIdInfoReceived on the main thread.
  virtual void FetchAdvertisingIdInfo() = 0;
  void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

 private:
  void OnInitialize() override {}
  void OnDeinitialize() override {}

  /// False when the cached info already has that status.
  bool Cache(const AdvertisingIdInfo& info);

  engine::Event<Privacy::ConsentStatus> consentStatusChanged_;
  SharedRequest<AdvertisingIdInfo> request_;
  mutable std::mutex mutex_;
  std::optional<AdvertisingIdInfo> cachedAdvertisingIdInfo_;
};

}  // namespace Halvex::AdvertisingId
