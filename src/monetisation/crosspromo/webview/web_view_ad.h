#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "monetisation/crosspromo/api/ad.h"
#include "monetisation/crosspromo/queues/ad_data.h"
#include "monetisation/crosspromo/queues/ad_host.h"

namespace Halvex::CrossPromo {

/// What tells the three web-view units apart.
struct WebViewUnit {
  AdUnit adUnit;
  /// What the log calls an ad of the unit.
  std::string_view noun;
  std::string_view javaClass;
  std::string_view showMethod;
  void (*handleAdEvent)(const std::string& adId, const std::string& eventId,
                        const std::string& data);
};

/// An ad that a web view of the platform draws. Safe from any thread.
class WebViewAd : public IAd, public std::enable_shared_from_this<WebViewAd> {
 public:
  WebViewAd(const WebViewUnit& unit, HostLink host, const AdData& element,
            const std::string& placement);

  /// Names the ad towards the platform.
  const std::string& Identifier() const { return identifier_; }
  const DisplayedAdInfo& CurrentlyDisplayedAdInfo() const { return currentlyDisplayedAdInfo_; }

  void Show() override;
  /// Runs the click chain, and then raises Clicked.
  void Click() override;
  void Destroy() override { MarkDestroyed(); }
  void Impress() override;

  /// The platform has displayed the creative, or has failed to.
  void OnExecutionResult(bool success);
  void MarkDestroyed() { isDestroyed_ = true; }

 protected:
  void CallWebView(std::string_view method) const;

 private:
  static engine::Task<> RunClick(std::shared_ptr<WebViewAd> ad);

  const WebViewUnit& unit_;
  const HostLink host_;
  const std::string identifier_;
  const std::string localHostAssetUrl_;
  const std::string localContentAssetUrl_;
  const DisplayedAdInfo currentlyDisplayedAdInfo_;
  std::atomic<bool> isDestroyed_ = false;
  std::atomic<bool> impressionTracked_ = false;
};

}  // namespace Halvex::CrossPromo
