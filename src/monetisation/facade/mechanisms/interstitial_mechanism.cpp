#include "monetisation/facade/mechanisms/interstitial_mechanism.h"

#include "monetisation/facade/common/components.h"
#include "monetisation/facade/mechanisms/banner_mechanism.h"

namespace Tenvora::Brevio {

InterstitialMechanism::InterstitialMechanism(AdControls controls)
    : FullscreenMechanism({Halvex::CrossPromo::AdUnit::Interstitial, "CpInterstitialPossibleFirst",
                           "NuboInterstitialInterval"}),
      controls_(std::move(controls)) {}

bool InterstitialMechanism::IsInterstitialReady(const std::string& placement) {
  if (adsProvider_ && adsProvider_->IsInterstitialReady(placement)) return true;
  return firstNonCPFired_ && LoadCpAd();
}

void InterstitialMechanism::ShowInterstitial(const std::string& placement) {
  lastPlacement_ = placement;
  switch (TakeTurn([&](IAdsProvider& ads) { return ads.IsInterstitialReady(placement); })) {
    case Source::CpByTurn:
      firstNonCPFired_ = true;
      [[fallthrough]];
    case Source::CpFillIn:
      cpAd_->Show();
      break;
    case Source::Mediation:
      adsProvider_->ShowAdWithLocation(placement);
      break;
    case Source::None:
      StartRoutine(After(engine::EndOfFrame(), [this] { InterstitialFailEvent.Raise(); }));
      break;
  }
}

void InterstitialMechanism::StartCachingInterstitial() {
  if (adsProvider_) adsProvider_->StartCachingInterstitial();
}

void InterstitialMechanism::ListenTo(IAdsProvider& provider) {
  provider.EndOfAdEvent.Add(*this, &InterstitialMechanism::OnClosed);
  Relay(provider.InterstitialDisplayEvent, *this, InterstitialDisplayEvent);
  Relay(provider.InterstitialClickedEvent, *this, InterstitialClickEvent);
  Relay(provider.AdFailEvent, *this, InterstitialFailEvent);
}

void InterstitialMechanism::OnCpShown() {
  if (BannerMechanism::BannerOnScreen()) {
    controls_.hideBanner();
    showBannerAgain_ = true;
  }
  InterstitialDisplayEvent.Raise(lastPlacement_);
}

void InterstitialMechanism::OnCpHidden() {
  DestroyCpAd();
  OnClosed();
}

void InterstitialMechanism::OnCpShowFailed() {
  DestroyCpAd();
  InterstitialFailEvent.Raise();
}

void InterstitialMechanism::OnClosed() {
  if (std::exchange(showBannerAgain_, false)) controls_.showBanner();
  InterstitialCloseEvent.Raise();
}

}  // namespace Tenvora::Brevio
