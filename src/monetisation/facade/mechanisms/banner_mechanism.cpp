/*
 * Keeps a banner on screen from either the mediation provider or cross-promotion, and changes it
 * on a timer. ShowBanner picks the source by a running count, and OnUpdate triggers the reload
 * once the refresh time is over. A fullscreen ad takes the banner away, and the events that end it
 * bring it back if bannerShouldBeShowed_ holds. That flag is the wish to have a banner, while
 * bannerOnScreen_ is the present state: HideBanner(true) clears both, HideBanner(false) only the
 * latter.
 */
#include "monetisation/facade/mechanisms/banner_mechanism.h"

#include <fmt/format.h>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "monetisation/crosspromo/api/cross_promo_ads.h"
#include "monetisation/facade/common/components.h"
#include "monetisation/facade/common/parameters.h"
#include "monetisation/facade/common/sdk_events.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {

using namespace engine;
using namespace Halvex::CrossPromo;

namespace {

constexpr float kProviderPollSeconds = 1;

}  // namespace

BannerMechanism* BannerMechanism::Instance() { return AppState<Handle<BannerMechanism>>().Get(); }

bool BannerMechanism::BannerOnScreen() { return Instance() && Instance()->bannerOnScreen_; }

void BannerMechanism::OnWake() {
  AppState<Handle<BannerMechanism>>() = this;
  for (const auto ended :
       {SdkEvents::InterstitialCloseEvent, SdkEvents::InterstitialFailEvent,
        SdkEvents::VideoCancelEvent, SdkEvents::VideoFailEvent, SdkEvents::VideoSuccessEvent}) {
    ended().Add(*this, &BannerMechanism::AfterFullscreenAd);
  }
}

void BannerMechanism::OnUpdate() {
  if (timerRunning_ && Time::UnscaledNow() - timer_ > refreshTimer_) ReloadBanners();
}

void BannerMechanism::SetAdsProvider(IAdsProvider& provider) {
  // Without this, a replaced provider would keep calling the handler, and setting the same one
  // twice would subscribe it twice.
  if (adsProvider_) adsProvider_->BannerShowEvent.Remove(*this);
  adsProvider_ = provider;
  provider.BannerShowEvent.Add(*this, &BannerMechanism::OnMediatedBannerShown);
}

void BannerMechanism::ShowBanner() {
  if (!controls_.initializationComplete() || bannerOnScreen_ || interstitialOnScreen_) return;
  // Clears the wish as well, so the flag has to be set after this call.
  HideBanner(true);
  bannerShouldBeShowed_ = true;

  ReadRefreshTime();
  timerRunning_ = true;
  timer_ = Time::UnscaledNow();

  ReadInterval();
  // With an interval of 3, counts 0, 3 and 6 are cross-promotion and those between are mediated.
  // An interval of 0 means mediated only, and testing it first avoids a remainder by zero.
  if (interval_ > 0 && count_ % interval_ == 0) {
    ShowCrossPromoBanner();
  } else {
    ShowMediatedBanner();
  }
}

void BannerMechanism::ReadRefreshTime() {
  const std::string text = Parameters::Get("BannerRefreshTime");
  // No text counts as 0, and 0 or less selects the default. Malformed text leaves the refresh time
  // as it was.
  if (const auto seconds = text.empty() ? 0 : ParseFloat(text)) {
    refreshTimer_ = *seconds > 0 ? *seconds : kDefaultRefreshSeconds;
  } else {
    Debug::LogWarning(fmt::format("nubo banner time refresh parse error: '{}' is no number", text));
  }
}

void BannerMechanism::ReadInterval() {
  const std::string text = Parameters::Get("NuboBannerInterval");
  const auto interval = text.empty() ? 0 : ParseInt(text);
  if (!interval) {
    Debug::LogWarning(fmt::format("qvo banner config parse error: '{}' is no integer", text));
  }
  interval_ = interval.value_or(0);
}

void BannerMechanism::ShowCrossPromoBanner() {
  nuboOnScreen_ = true;
  auto& banner = currentlyDisplayedCrossPromoBanner_;
  if (const auto service = Halvex::Core::GetService<ICrossPromoAds>(); service && !banner) {
    banner = service->GetAd(AdUnit::Banner);
  }
  if (banner) {
    AddOnMainThread(banner->Shown, cpSubscription_, [this] { BannerShown.Raise(); });
    banner->Show();
  }
  if (adsProvider_) adsProvider_->HideBanner();
  bannerOnScreen_ = true;
  ++count_;
}

void BannerMechanism::ShowMediatedBanner() {
  if (adsProvider_) {
    adsProvider_->ShowBanner();
    bannerOnScreen_ = true;
    ++count_;
  } else if (!std::exchange(bannerQueued_, true)) {
    // The exchange lets just the first request through, so repeated ones share a single waiting
    // routine.
    StartRoutine(ShowOnceProviderExists());
  }
}

Routine BannerMechanism::ShowOnceProviderExists() {
  while (!adsProvider_) co_await UnscaledSeconds(kProviderPollSeconds);
  adsProvider_->ShowBanner();
  bannerQueued_ = false;
}

void BannerMechanism::HideBanner(bool userAction) {
  // Has to run before nuboOnScreen_ is cleared below. The time adds up over several showings of
  // the same cross-promotion banner.
  if (nuboOnScreen_) nuboBannerTime_ += Time::UnscaledNow() - timer_;
  if (userAction) bannerShouldBeShowed_ = false;
  bannerOnScreen_ = nuboOnScreen_ = timerRunning_ = false;
  HideCrossPromoBanner();
  if (adsProvider_) adsProvider_->HideBanner();
}

void BannerMechanism::HideCrossPromoBanner() {
  cpSubscription_.RenewLifetime();
  auto& banner = currentlyDisplayedCrossPromoBanner_;
  // A cross-promotion banner is reused until its total time on screen exceeds the refresh time.
  // With 30 seconds and showings of 20 and 15, the first hide keeps it and the second, at 35,
  // destroys it, so that the next showing asks for a new one.
  if (nuboBannerTime_ > refreshTimer_) {
    if (const auto spent = std::exchange(banner, nullptr)) spent->Destroy();
    nuboBannerTime_ = 0;
  } else if (banner) {
    banner->Hide();
  }
}

void BannerMechanism::ReloadBanners() {
  // Without an interval there is no cross-promotion to alternate with, so the mediated banner
  // stays up.
  if (interval_ == 0) return;
  HideBanner(false);
  ShowBanner();
}

void BannerMechanism::FullscreenAdShowed() {
  interstitialOnScreen_ = true;
  if (bannerOnScreen_) HideBanner(false);
}

void BannerMechanism::AfterFullscreenAd() {
  // Must be cleared first, as ShowBanner returns at once while it is set.
  interstitialOnScreen_ = false;
  if (bannerShouldBeShowed_) ShowBanner();
}

void BannerMechanism::OnMediatedBannerShown() {
  // A mediated banner may report itself after a cross-promotion one has taken the place; hiding it
  // keeps the two from showing together.
  if (nuboOnScreen_) adsProvider_->HideBanner();
}

}  // namespace Tenvora::Brevio
