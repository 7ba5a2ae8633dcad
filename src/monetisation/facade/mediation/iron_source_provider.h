#pragma once

#include <optional>
#include <string>

#include "monetisation/facade/common/ads_provider.h"
#include "platform/ads/ad_mediation.h"

namespace Tenvora::Brevio {

class AdImpressionTracker;

/// Drives the mediation SDK: keeps an interstitial loaded, decides whether a video earned its
/// reward, loads banners, and reports the revenue of every impression. Until the SDK has started,
/// no full-screen ad is ready and a banner waits.
class IronSourceProvider final : public IAdsProvider {
 public:
  void Initialize(bool autoInterstitialCaching) override;
  void SetConsent(bool hasConsent) override { consent_ = hasConsent; }

  void StartCachingInterstitial() override;
  /// Asks for a load when none is loaded.
  bool IsInterstitialReady(const std::string& placement) override;
  void ShowAdWithLocation(const std::string& placement) override;
  bool IsAdShowed() const { return isAdShow_; }

  bool IsVideoAvailable(const std::string& placement) override;
  bool IsVideoShowed() const override { return isVideoShowed_; }
  void ShowVideo(const std::string& placement) override;

  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShowed() const { return isBannerVisible_ && isBannerCached_; }

 protected:
  void OnPause(bool paused) override { Sdk().SetPaused(paused); }

 private:
  /// True while a load is under way. One that goes unanswered for too long counts as lost.
  class LoadFlag {
   public:
    void Set();
    void Clear() { requestTime_.reset(); }
    explicit operator bool() const;

   private:
    std::optional<double> requestTime_;
  };

  static platform::AdMediation& Sdk();
  void AtEndOfFrame(engine::Action action);

  void ApplyConsent();
  void CompleteIronSourceInitialization();
  void LinkAnalytics();
  /// On the platform's thread.
  void OnImpression(const platform::AdImpression& impression);

  void ListenToInterstitials();
  void LoadInterstitial();
  void OnInterstitialLoadFailed();
  void FinishInterstitial(const engine::Event<>& outcome);

  void ListenToVideos();
  void OnVideoClosed();
  void OnVideoShowFailed();
  void FailVideo();

  void ListenToBanners();
  void LoadBanner();
  void LoadBannerIfMissing();
  void OnBannerLoaded();
  void OnBannerLoadFailed();
  void TakeBannerOffScreen();

  engine::Handle<AdImpressionTracker> impressionTracker_;
  /// The platform's thread can't ask Core for the analytics service. It raises this instead, and
  /// the service is subscribed for as long as it is sure to exist.
  engine::Event<const platform::EventParameters&> toAnalytics_;
  engine::Lifetime analyticsLink_;
  bool consent_ = false;
  bool ironSourceInitialized_ = false;

  bool interstitialCaching_ = false;
  LoadFlag whileCachingInterstitial_;
  /// Failed loads since the last good one.
  int retryInterstitialAttempt_ = 0;
  bool isAdShow_ = false;
  std::string lastInterstitialPlacement_;

  bool isVideoShowed_ = false;
  bool wasRewarded_ = false;
  std::string lastRewardedPlacement_;

  LoadFlag isBannerCaching_;
  bool isBannerCached_ = false;
  bool isBannerVisible_ = false;
  /// The caller wants a banner.
  bool bannerShowed_ = false;
};

}  // namespace Tenvora::Brevio
