/*
 * Gives callers a task for the advertising status and leaves the platform call to a subclass. The
 * subclass starts the request and later reports the answer, which completes the task for all who
 * joined.
 */
#pragma once

#include <memory>

#include "sdk_core/privacy/advertisements/advertising_identifier_status.h"
#include "sdk_core/privacy/advertising_id/shared_request.h"

namespace Halvex::Advertisements {

using StatusPtr = std::shared_ptr<const IAdvertisingIdentifierStatus>;

/// Gets the status from one platform. Calls that overlap share a request.
class AdvertisingIdentifierStatusProvider : public engine::Lifetime {
 public:
  virtual ~AdvertisingIdentifierStatusProvider() = default;

  engine::Task<StatusPtr> GetAdvertisingIdentifierStatus() {
    return request_.Join([this] { RequestAdvertisingIdentifierStatus(); });
  }

 protected:
  virtual void RequestAdvertisingIdentifierStatus() = 0;
  // Each request needs this call to finish its task. With no request open, the status is dropped.
  void OnAdvertisingIdentifierStatusReceived(StatusPtr status) {
    request_.Complete(std::move(status));
  }

 private:
  AdvertisingId::SharedRequest<StatusPtr> request_;
};

class AndroidAdvertisingIdentifierStatusProvider : public AdvertisingIdentifierStatusProvider {
 private:
  // The proxy must reach the protected method that takes the answer.
  friend class AndroidAdvertisementsNativeProxy;

  void RequestAdvertisingIdentifierStatus() override;
};

}  // namespace Halvex::Advertisements
