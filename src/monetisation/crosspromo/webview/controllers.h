/*
 * Declares the concrete controllers of the web-view ad units, which their base class drives: it
 * calls CreateAd when a placement is to be filled, and OnAdEvent when Dispatch has an event for
 * the unit. The banner answers its events itself, while the two full-screen units share one
 * OnAdEvent and differ in small hooks. The static handlers have the signature that WebViewUnit
 * keeps as a plain function pointer, so they can't carry a controller with them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "monetisation/crosspromo/webview/web_view_controller.h"

// Each HandleAdEvent takes an event of the unit's web view, on the thread that reports it.
namespace Halvex::CrossPromo {

class BannerController final : public WebViewController {
 public:
  explicit BannerController(AdHost& host);

  static engine::Vec2 GetSupportedBannerSize() { return {320, 50}; }
  static void HandleAdEvent(const std::string& adId, const std::string& eventId,
                            const std::string& data);

 private:
  std::shared_ptr<WebViewAd> CreateAd(const AdData& element,
                                      const std::string& placement) const override;
  bool OnAdEvent(const AdEvent& event) override;
};

/// What the controllers of the two full-screen units share.
class FullscreenController : public WebViewController {
 protected:
  using WebViewController::WebViewController;

  // Final, so a full-screen unit shapes the handling of its events through IsHiddenEvent and
  // OnHidden, not by replacing it.
  bool OnAdEvent(const AdEvent& event) final;
  // The comparison is exact: "hidden" matches, "Hidden" doesn't.
  virtual bool IsHiddenEvent(std::string_view eventId) const { return eventId == "hidden"; }
  virtual void OnHidden(WebViewAd& ad, const AdEvent&) { ad.Hide(); }

 private:
  /// Warns when there is none. `what` names the event in the warning.
  std::shared_ptr<WebViewAd> ExpectAd(const std::string& adId, std::string_view what) const;
};

class InterstitialController final : public FullscreenController {
 public:
  explicit InterstitialController(AdHost& host);

  static void HandleAdEvent(const std::string& adId, const std::string& eventId,
                            const std::string& data);

 private:
  std::shared_ptr<WebViewAd> CreateAd(const AdData& element,
                                      const std::string& placement) const override;
};

class RewardedController final : public FullscreenController {
 public:
  explicit RewardedController(AdHost& host);

  static void HandleAdEvent(const std::string& adId, const std::string& eventId,
                            const std::string& data);

 private:
  std::shared_ptr<WebViewAd> CreateAd(const AdData& element,
                                      const std::string& placement) const override;
  // Replaces the base's test instead of adding to it, so "hidden" counts here only if this
  // override accepts it.
  bool IsHiddenEvent(std::string_view eventId) const override;
  void OnHidden(WebViewAd& ad, const AdEvent& event) override;
};

}  // namespace Halvex::CrossPromo
