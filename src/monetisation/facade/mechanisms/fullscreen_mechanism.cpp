#include "monetisation/facade/mechanisms/fullscreen_mechanism.h"

#include "monetisation/crosspromo/api/cross_promo_ads.h"
#include "monetisation/facade/common/components.h"
#include "monetisation/facade/common/parameters.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {

using namespace Halvex;

void FullscreenMechanism::Initialize() {
  if (const auto remoteConfig = Core::GetService<Firebase::IFirebaseRemoteConfigService>()) {
    if (remoteConfig->IsRemoteConfigLoaded()) ReadConfiguration();
    remoteConfig->RemoteConfigLoadingSucceeded().Add(*this, [this](auto&) { ReadConfiguration(); });
  }
  Core::WillDeinitialize().Add(*this, &FullscreenMechanism::DestroyCpAd);
}

void FullscreenMechanism::SetAdsProvider(IAdsProvider& provider) {
  if (adsProvider_) return;
  adsProvider_ = provider;
  ListenTo(provider);
}

void FullscreenMechanism::ReadConfiguration() {
  if (Parameters::Get(kind_.possibleFirstKey) == kTrue) firstNonCPFired_ = true;
  const std::string interval = Parameters::Get(kind_.intervalKey);
  if (interval.empty()) return;
  cpInterval_ = ParseInt(interval).value_or(0);
  if (cpInterval_ > 0 && firstNonCPFired_) LoadCpAd();
}

FullscreenMechanism::Source FullscreenMechanism::TakeTurn(
    const std::function<bool(IAdsProvider&)>& isMediatedReady) {
  if (cpInterval_ > 0 && normalAdsCounter_ + 1 >= cpInterval_ && LoadCpAd()) {
    normalAdsCounter_ = 0;
    return Source::CpByTurn;
  }
  if (adsProvider_ && isMediatedReady(*adsProvider_)) {
    ++normalAdsCounter_;
    return Source::Mediation;
  }
  if (cpInterval_ < 0 || !LoadCpAd()) return Source::None;
  normalAdsCounter_ = 0;
  return Source::CpFillIn;
}

bool FullscreenMechanism::LoadCpAd() {
  if (cpAd_) return true;
  const auto service = Core::GetService<CrossPromo::ICrossPromoAds>();
  if (cpInterval_ < 0 || !service) return false;
  auto ad = service->GetAd(kind_.unit);
  if (!ad || !Accepts(*ad)) return false;
  cpAd_ = std::move(ad);
  ListenToCpAd();
  return true;
}

void FullscreenMechanism::ListenToCpAd() {
  const auto atEndOfFrame = [this](engine::Action action) {
    return [this, action] {
      engine::Routines::Start(cpSubscriptions_, After(engine::EndOfFrame(), action));
    };
  };
  AddOnMainThread(cpAd_->Clicked, cpSubscriptions_, [this] { OnCpClicked(); });
  AddOnMainThread(cpAd_->Shown, cpSubscriptions_, [this] { OnCpShown(); });
  AddOnMainThread(cpAd_->Hidden, cpSubscriptions_, atEndOfFrame([this] { OnCpHidden(); }));
  AddOnMainThread(cpAd_->ShowFailed, cpSubscriptions_, atEndOfFrame([this] { OnCpShowFailed(); }));
}

std::shared_ptr<CrossPromo::IAd> FullscreenMechanism::ReleaseCpAd() {
  cpSubscriptions_.RenewLifetime();
  return std::exchange(cpAd_, nullptr);
}

void FullscreenMechanism::DestroyCpAd() {
  if (const auto ad = ReleaseCpAd()) ad->Destroy();
}

}  // namespace Tenvora::Brevio
