/*
 * Lets an ad call the service only while the service is alive. Each call first takes a pin on the
 * host's lifetime and touches host_ only if the pin holds, because host_ is a bare reference that
 * says nothing about whether its object still exists.
 */
#include "monetisation/crosspromo/queues/ad_host.h"

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {

using Pin = engine::Lifetime::Pin;

std::shared_ptr<IAd> HostLink::GetAd(AdUnit adUnit, const std::string& placement) const {
  const Pin pin(token_);
  return pin ? host_.GetAd(adUnit, placement) : nullptr;
}

void HostLink::ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info) const {
  if (const Pin pin{token_}) host_.ExecuteImpression(adUnit, info);
}

engine::Task<> HostLink::ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& info) const {
  const Pin pin(token_);
  // With the host gone the caller gets a finished task, so it can await the result either way. The
  // pin is held until the task is returned, not until the click chain ends.
  return pin ? host_.ExecuteClickAsync(adUnit, info) : engine::CompletedTask();
}

void RefuseDestroyedAd() {
  Exceptions::Throw(InvalidOperationException(
      "This ad is disposed and should no longer be used. Request new ad through the service."));
}

void LogClickError(const std::exception& error) {
  Log::ErrorFormat("[CP] Exception during click.\n{0}", error);
}

}  // namespace Halvex::CrossPromo
