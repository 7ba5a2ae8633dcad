/*
 * Carries out how each kind of ad ends: a banner also instructs its web view, while the fullscreen
 * kinds only mark themselves and tell their subscribers.
 */
#include "monetisation/crosspromo/webview/ads.h"

#include "engine/core/debug.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {

void Banner::Hide() {
  Log::Info("[CP] Hide banner");
  CallWebView("HideBanner");
  Hidden.Raise();
}

void Banner::Destroy() {
  MarkDestroyed();
  CallWebView("UnloadBanner");
}

void FullscreenAd::Show() {
  engine::Guarded([this] { WebViewAd::Show(); });
}

void Interstitial::Hide() {
  // A subscriber may let go of the ad.
  const auto self = shared_from_this();
  Hidden.Raise();
  MarkDestroyed();
}

void Rewarded::HideWithResult(bool grantReward) {
  const auto self = shared_from_this();
  MarkDestroyed();
  // Stored before either event, so that a subscriber to Hidden can already read the result from
  // GrantReward.
  grantReward_ = grantReward;
  HiddenWithResult.Raise(grantReward);
  Hidden.Raise();
}

}  // namespace Halvex::CrossPromo
