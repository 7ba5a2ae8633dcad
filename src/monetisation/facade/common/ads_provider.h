#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tenvora::Brevio {

/// How the facade and its mechanisms drive an ad-mediation SDK. Main thread only.
class IAdsProvider : public engine::Component {
 public:
  /// An interstitial failed to show, or was closed.
  engine::Event<> AdFailEvent;
  engine::Event<> EndOfAdEvent;
  engine::Event<> InterstitialCachedSuccessfulEvent;
  engine::Event<> InterstitialCachedFailEvent;
  engine::Event<const std::string& /*placement*/> InterstitialDisplayEvent;
  engine::Event<> InterstitialClickedEvent;
  engine::Event<> GetInterstitialRequestEvent;

  engine::Event<> VideoCachedSuccessfulEvent;
  engine::Event<> VideoCachedFailEvent;
  engine::Event<const std::string& /*placement*/> VideoDisplayEvent;
  engine::Event<> VideoSuccessEvent;
  engine::Event<const std::string& /*placement*/> VideoFailEvent;
  engine::Event<> VideoCanceledEvent;
  engine::Event<> VideoClickEvent;
  engine::Event<> GetVideoRequestEvent;

  engine::Event<> BannerShowEvent;
  engine::Event<> BannerHideEvent;
  engine::Event<> BannerIsNotShownEvent;
  engine::Event<const std::string& /*network*/> ClickOnBannerEvent;

  virtual void Initialize(bool autoInterstitialCaching) = 0;
  /// Takes effect in Initialize.
  virtual void SetConsent(bool hasConsent) = 0;

  virtual void StartCachingInterstitial() = 0;
  virtual bool IsInterstitialReady(const std::string& placement) = 0;
  virtual void ShowAdWithLocation(const std::string& placement) = 0;

  virtual bool IsVideoAvailable(const std::string& placement) = 0;
  /// Whether a rewarded video is on screen.
  virtual bool IsVideoShowed() const = 0;
  virtual void ShowVideo(const std::string& placement) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace Tenvora::Brevio
