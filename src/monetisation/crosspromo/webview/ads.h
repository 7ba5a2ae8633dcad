#pragma once

#include <atomic>

#include "monetisation/crosspromo/webview/web_view_ad.h"

namespace Halvex::CrossPromo {

/// A strip that may be hidden and shown again until it is destroyed.
class Banner final : public WebViewAd {
 public:
  using WebViewAd::WebViewAd;

  void Hide() override;
  void Destroy() override;
};

/// An ad that covers the screen, once. Only the viewer closes its web view.
class FullscreenAd : public WebViewAd {
 public:
  using WebViewAd::WebViewAd;

  /// What goes wrong is logged, and never reaches the caller.
  void Show() final;
};

class Interstitial final : public FullscreenAd {
 public:
  using FullscreenAd::FullscreenAd;

  void Hide() override;
};

class Rewarded final : public FullscreenAd, public IRewardSource {
 public:
  using FullscreenAd::FullscreenAd;

  void Hide() override { HideWithResult(false); }
  void HideWithResult(bool grantReward);
  bool GrantReward() const override { return grantReward_; }

  /// Raised just before Hidden, with whether the reward was earned.
  engine::Event<bool> HiddenWithResult;

 private:
  std::atomic<bool> grantReward_ = false;
};

}  // namespace Halvex::CrossPromo
