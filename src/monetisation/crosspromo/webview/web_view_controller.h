#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "monetisation/crosspromo/queues/ad_unit_controller_base.h"
#include "monetisation/crosspromo/webview/web_view_ad.h"

namespace Halvex::CrossPromo {

/// Hands out a web-view unit's ads, and keeps each until the platform is done with it. Between
/// Initialize and Deinitialize it is the one that the unit's events go to. Safe from any thread.
class WebViewController : public AdUnitControllerBase,
                          public std::enable_shared_from_this<WebViewController> {
 public:
  AdUnit SupportedAdUnit() const final { return unit_.adUnit; }
  void Initialize() final;
  void Deinitialize() final;
  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) final;

 protected:
  struct AdEvent {
    /// The data as a boolean: anything but the word true is false.
    bool IsTrue() const;

    std::string adId;
    std::string eventId;
    std::string data;
  };

  WebViewController(AdHost& host, const WebViewUnit& unit)
      : AdUnitControllerBase(host), unit_(unit) {}

  static void Dispatch(AdUnit adUnit, const AdEvent& event);

  virtual std::shared_ptr<WebViewAd> CreateAd(const AdData& element,
                                              const std::string& placement) const = 0;
  /// False for an event that the unit doesn't know.
  virtual bool OnAdEvent(const AdEvent& event) = 0;

  const WebViewUnit& Unit() const { return unit_; }
  std::shared_ptr<WebViewAd> FindAd(const std::string& adId) const;
  void RemoveAd(const std::string& adId);

 private:
  const WebViewUnit& unit_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<WebViewAd>> activeAds_;
};

}  // namespace Halvex::CrossPromo
