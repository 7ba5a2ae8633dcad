/*
 * Runs the platform-independent part of an identifier request. Callers join one shared request, a
 * subclass asks the platform, and the answer updates the cached status, notifies subscribers and
 * then completes the request.
 */
#include "sdk_core/privacy/advertising_id/advertising_id_service.h"

#include "engine/core/debug.h"
#include "engine/core/type_name.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/utility/identifiers.h"

namespace Halvex::AdvertisingId {

engine::Task<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync() {
  Log::InfoFormat("{0}::GetAdvertisingIdInfo", engine::ShortTypeName(typeid(*this)));
  return request_.Join([this] { FetchAdvertisingIdInfo(); });
}

Privacy::ConsentStatus AdvertisingIdService::GetCachedConsentStatus() const {
  const std::lock_guard lock(mutex_);
  // An empty cache reads as a default info, whose status is Unknown.
  return cachedAdvertisingIdInfo_.value_or(AdvertisingIdInfo{}).ConsentStatus;
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info) {
  Log::InfoFormat(
      "{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} "
      "AdvertisingIdInfo.Id: {2}",
      engine::ShortTypeName(typeid(*this)), info.ConsentStatus, Masked(info.Id));
  // Those who wait go on only once the status is in place, and even if a subscriber fails.
  if (Cache(info)) engine::Guarded([&] { consentStatusChanged_.Raise(info.ConsentStatus); });
  request_.Complete(info);
}

// The lock ends with this method, so subscribers can read the cached status without a deadlock.
// The answers Granted, Granted, Denied return true, false, true; a first answer of Unknown also
// returns true.
bool AdvertisingIdService::Cache(const AdvertisingIdInfo& info) {
  const std::lock_guard lock(mutex_);
  // Only the status is compared. A new identifier with the same status is not cached, though those
  // who wait still receive it.
  if (cachedAdvertisingIdInfo_ && cachedAdvertisingIdInfo_->ConsentStatus == info.ConsentStatus) {
    return false;
  }
  cachedAdvertisingIdInfo_ = info;
  return true;
}

}  // namespace Halvex::AdvertisingId
