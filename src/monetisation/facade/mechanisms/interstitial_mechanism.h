#pragma once

#include <string>

#include "monetisation/facade/common/ad_controls.h"
#include "monetisation/facade/mechanisms/fullscreen_mechanism.h"

namespace Tenvora::Brevio {

/// Shows interstitials from either source, and reports on both through one set of events.
class InterstitialMechanism final : public FullscreenMechanism {
 public:
  explicit InterstitialMechanism(AdControls controls);

  engine::Event<> InterstitialCloseEvent;
  engine::Event<const std::string& /*placement*/> InterstitialDisplayEvent;
  engine::Event<> InterstitialClickEvent;
  engine::Event<> InterstitialFailEvent;

  bool IsInterstitialReady(const std::string& placement);
  /// Whether a cross-promotion interstitial is held, or can be loaded now.
  bool IsCpInterstitalReady() { return LoadCpAd(); }
  /// Without any ad, InterstitialFailEvent follows at the end of the frame.
  void ShowInterstitial(const std::string& placement);
  void StartCachingInterstitial();

 private:
  void ListenTo(IAdsProvider& provider) override;
  void OnCpShown() override;
  void OnCpClicked() override { InterstitialClickEvent.Raise(); }
  void OnCpHidden() override;
  void OnCpShowFailed() override;
  void OnClosed();

  const AdControls controls_;
  /// A cross-promotion interstitial hid the banner.
  bool showBannerAgain_ = false;
};

}  // namespace Tenvora::Brevio
