/*
 * Routes platform events to the controller of their unit, and keeps the ads those events refer to.
 * GetAdForPlacement files a new ad under its identifier; Dispatch looks the controller up in an
 * app-wide table and passes it the event, whose ad id leads back to the ad through FindAd. The
 * table and each controller have a mutex of their own, and neither is held while OnAdEvent runs.
 */
#include "monetisation/crosspromo/webview/web_view_controller.h"

#include "engine/core/app_state.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {
namespace {

/// The controller of each unit. Listeners belong to the Java classes, and may outlive a service.
class CurrentControllers {
 public:
  static void Set(AdUnit adUnit, std::weak_ptr<WebViewController> controller) {
    auto& self = engine::AppState<CurrentControllers>();
    const std::scoped_lock lock(self.mutex_);
    self.controllers_[adUnit] = std::move(controller);
  }

  static std::shared_ptr<WebViewController> Get(AdUnit adUnit) {
    auto& self = engine::AppState<CurrentControllers>();
    const std::scoped_lock lock(self.mutex_);
    // For a unit that was never set, operator[] adds an empty entry, which locks to null.
    return self.controllers_[adUnit].lock();
  }

 private:
  std::mutex mutex_;
  std::map<AdUnit, std::weak_ptr<WebViewController>> controllers_;
};

}  // namespace

// " True " is true; "1" and "yes" are false.
bool WebViewController::AdEvent::IsTrue() const { return EqualsIgnoringCase(Trim(data), "true"); }

// The controller must be owned by a shared_ptr, or an empty pointer is stored and its events end
// in the error log.
void WebViewController::Initialize() { CurrentControllers::Set(unit_.adUnit, weak_from_this()); }

// Clears the unit's entry whoever filled it, so deinitialize an old controller before its
// successor is initialized.
void WebViewController::Deinitialize() { CurrentControllers::Set(unit_.adUnit, {}); }

std::shared_ptr<IAd> WebViewController::GetAdForPlacement(const std::string& placement) {
  const auto element = NextElement(placement, true);
  if (!element) return nullptr;
  const auto ad = CreateAd(*element, placement);
  const std::scoped_lock lock(mutex_);
  activeAds_[ad->Identifier()] = ad;
  return ad;
}

void WebViewController::Dispatch(AdUnit adUnit, const AdEvent& event) {
  // This share keeps the controller alive until the event is handled.
  const auto controller = CurrentControllers::Get(adUnit);
  if (!controller) {
    Log::ErrorFormat("[CP] {0} event received, but the controller is not set!", adUnit);
  } else if (!controller->OnAdEvent(event)) {
    Log::ErrorFormat("[CP] Unrecognized ad event {0} for {1} with id {2} and data: {3}",
                     event.eventId, controller->unit_.noun, event.adId, event.data);
  }
}

// The caller gets a share of its own, so the ad outlasts a RemoveAd on another thread.
std::shared_ptr<WebViewAd> WebViewController::FindAd(const std::string& adId) const {
  const std::scoped_lock lock(mutex_);
  const auto found = activeAds_.find(adId);
  return found == activeAds_.end() ? nullptr : found->second;
}

void WebViewController::RemoveAd(const std::string& adId) {
  const std::scoped_lock lock(mutex_);
  activeAds_.erase(adId);
}

}  // namespace Halvex::CrossPromo
