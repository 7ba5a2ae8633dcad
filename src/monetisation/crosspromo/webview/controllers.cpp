/*
 * Routes what the web views report to the ads concerned. Each kind puts its HandleAdEvent in its
 * WebViewUnit, and that function passes the event to Dispatch with the kind's ad unit. OnAdEvent
 * looks the ad up by id and acts on the event's name. Interstitial and rewarded ads share
 * FullscreenController, where the rewarded one overrides how a hidden event is recognised and
 * handled.
 */
#include "monetisation/crosspromo/webview/controllers.h"

#include "monetisation/crosspromo/webview/ads.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {
namespace {

constexpr WebViewUnit kBanner{AdUnit::Banner, "banner", "com.tenvora.crosspromotion.WebViewBanner",
                              "ShowBanner", &BannerController::HandleAdEvent};
constexpr WebViewUnit kInterstitial{AdUnit::Interstitial, "interstitial",
                                    "com.tenvora.crosspromotion.WebViewInterstitial",
                                    "ShowInterstitial", &InterstitialController::HandleAdEvent};
constexpr WebViewUnit kRewarded{AdUnit::Rewarded, "rewarded",
                                "com.tenvora.crosspromotion.WebViewRewarded", "ShowRewarded",
                                &RewardedController::HandleAdEvent};

}  // namespace

BannerController::BannerController(AdHost& host) : WebViewController(host, kBanner) {}

// The arguments identify the ad but not its kind, so the function names the ad unit itself.
void BannerController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                     const std::string& data) {
  Dispatch(AdUnit::Banner, {adId, eventId, data});
}

std::shared_ptr<WebViewAd> BannerController::CreateAd(const AdData& element,
                                                      const std::string& placement) const {
  return std::make_shared<Banner>(Unit(), Link(), element, placement);
}

bool BannerController::OnAdEvent(const AdEvent& event) {
  // May be null, so each branch that uses the banner checks it first.
  const auto banner = FindAd(event.adId);
  if (event.eventId == "click") {
    if (banner) banner->Click();
  } else if (event.eventId == "shown") {
    if (banner) banner->OnExecutionResult(event.IsTrue());
  } else if (event.eventId == "hidden") {
    // The entry stays, since a hidden banner can be shown again.
    Log::Info("[CP] Banner hidden.");
  } else if (event.eventId == "override") {
    Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
    // This only marks the banner; its entry remains until an "unloaded" event.
    if (banner) banner->MarkDestroyed();
  } else if (event.eventId == "unloaded") {
    RemoveAd(event.adId);
  } else {
    // False means that the event's name is unknown here. A known event whose ad is missing still
    // counts as handled.
    return false;
  }
  return true;
}

bool FullscreenController::OnAdEvent(const AdEvent& event) {
  if (event.eventId == "click") {
    if (const auto ad = ExpectAd(event.adId, "a 'clicked'")) ad->Click();
  } else if (event.eventId == "shown") {
    if (const auto ad = ExpectAd(event.adId, "an 'executed'"))
      ad->OnExecutionResult(event.IsTrue());
  } else if (IsHiddenEvent(event.eventId)) {
    // The pointer in the condition keeps the ad alive through OnHidden, even if a subscriber lets
    // go of it.
    if (const auto ad = ExpectAd(event.adId, "a 'hidden'")) OnHidden(*ad, event);
    // Comes after OnHidden, which needs the ad, and runs whether or not the ad was found.
    RemoveAd(event.adId);
  } else {
    return false;
  }
  return true;
}

// The description brings its own article, so that the warning reads "Received an 'executed' event
// for" or "Received a 'hidden' event for". A late event is thus logged and otherwise ignored, as
// callers act only on a pointer that isn't null.
std::shared_ptr<WebViewAd> FullscreenController::ExpectAd(const std::string& adId,
                                                          std::string_view what) const {
  auto ad = FindAd(adId);
  if (!ad) {
    Log::WarningFormat("Received {0} event for {1} which is no longer available.", what,
                       Unit().noun);
  }
  return ad;
}

InterstitialController::InterstitialController(AdHost& host)
    : FullscreenController(host, kInterstitial) {}

void InterstitialController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                           const std::string& data) {
  Dispatch(AdUnit::Interstitial, {adId, eventId, data});
}

std::shared_ptr<WebViewAd> InterstitialController::CreateAd(const AdData& element,
                                                            const std::string& placement) const {
  return std::make_shared<Interstitial>(Unit(), Link(), element, placement);
}

RewardedController::RewardedController(AdHost& host) : FullscreenController(host, kRewarded) {}

void RewardedController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                       const std::string& data) {
  Dispatch(AdUnit::Rewarded, {adId, eventId, data});
}

std::shared_ptr<WebViewAd> RewardedController::CreateAd(const AdData& element,
                                                        const std::string& placement) const {
  return std::make_shared<Rewarded>(Unit(), Link(), element, placement);
}

// Accepts one more name than the base does, so "OnAdHidden" also ends a rewarded ad and removes
// it.
bool RewardedController::IsHiddenEvent(std::string_view eventId) const {
  return eventId == "OnAdHidden" || FullscreenController::IsHiddenEvent(eventId);
}

void RewardedController::OnHidden(WebViewAd& ad, const AdEvent& event) {
  // The cast relies on CreateAd above, which makes nothing but Rewarded for this controller; a
  // change there must be matched here. The event's data decides whether the reward is granted.
  static_cast<Rewarded&>(ad).HideWithResult(event.IsTrue());
}

}  // namespace Halvex::CrossPromo
