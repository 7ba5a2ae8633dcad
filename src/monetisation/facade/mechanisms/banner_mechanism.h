#pragma once

#include <memory>

#include "monetisation/crosspromo/api/ad.h"
#include "monetisation/facade/common/ad_controls.h"
#include "monetisation/facade/common/ads_provider.h"

namespace Tenvora::Brevio {

/// Keeps a banner on screen: the provider's, or on every N-th show a cross-promotion one. It steps
/// aside for a full-screen ad and comes back after it.
class BannerMechanism final : public engine::Component {
 public:
  explicit BannerMechanism(AdControls controls) : controls_(std::move(controls)) {}

  /// The one that woke last, or null.
  static BannerMechanism* Instance();
  static bool BannerOnScreen();

  /// A cross-promotion banner has come on screen.
  engine::Event<> BannerShown;
  engine::Event<>& BannerShowedEvent() { return BannerShown; }

  IAdsProvider* AdsProvider() const { return adsProvider_.Get(); }
  void SetAdsProvider(IAdsProvider& provider);

  /// Ignored before the facade's ad start, and while a full-screen ad is showing.
  void ShowBanner();
  /// Only a user action keeps the banner from returning after a full-screen ad.
  void HideBanner(bool userAction);
  /// Chooses between the two sources again.
  void ReloadBanners();

  /// A full-screen ad is about to be shown.
  void FullscreenAdShowed();
  void AfterFullscreenAd();

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override { cpSubscription_.EndLifetime(); }

 private:
  static constexpr float kDefaultRefreshSeconds = 20;

  void ReadRefreshTime();
  void ReadInterval();
  void ShowCrossPromoBanner();
  void ShowMediatedBanner();
  engine::Routine ShowOnceProviderExists();
  void HideCrossPromoBanner();
  void OnMediatedBannerShown();

  const AdControls controls_;
  engine::Handle<IAdsProvider> adsProvider_;
  std::shared_ptr<Halvex::CrossPromo::IAd> currentlyDisplayedCrossPromoBanner_;

  bool bannerOnScreen_ = false;
  bool bannerShouldBeShowed_ = false;
  bool bannerQueued_ = false;
  bool nuboOnScreen_ = false;
  bool interstitialOnScreen_ = false;

  /// Shows so far; those that the interval divides are cross-promotion.
  int count_ = 0;
  int interval_ = 0;

  bool timerRunning_ = false;
  /// The unscaled time of the last show.
  double timer_ = 0;
  float refreshTimer_ = kDefaultRefreshSeconds;
  /// How long the held cross-promotion banner has been on screen, over all its shows.
  double nuboBannerTime_ = 0;

  engine::Lifetime cpSubscription_;
};

}  // namespace Tenvora::Brevio
