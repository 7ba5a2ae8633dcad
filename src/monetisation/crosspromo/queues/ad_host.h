#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/task.h"
#include "monetisation/crosspromo/api/ad_filter.h"
#include "monetisation/crosspromo/api/cross_promo_ads.h"
#include "monetisation/crosspromo/api/displayed_ad_info.h"
#include "monetisation/crosspromo/config/cross_promo_config_node.h"

namespace Halvex::CrossPromo {

class AssetsDownloadManager;

/// The service as its own queues and ads see it.
class AdHost : public ICrossPromoAds, public engine::Lifetime {
 public:
  /// Any thread.
  virtual bool CanShowAd(const AdFilterArgs& args) const = 0;
  /// Moves the placement's queue on, starts the impression chain and returns. Any thread.
  virtual void ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info) = 0;
  /// Done when the click chain has ended; no target's error reaches it. Any thread.
  virtual engine::Task<> ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& info) = 0;

  /// The defaults while there is no configuration. Main thread only.
  virtual AdUnitConfiguration GetAdUnitConfiguration(AdUnit adUnit) const = 0;
  virtual CrossPromo::AssetsDownloadManager& AssetsDownloadManager() = 0;
};

/// An ad's way back to the service, which it may outlive; after that the calls do nothing. Safe
/// from any thread, which asking Core for the service is not.
class HostLink {
 public:
  explicit HostLink(AdHost& host) : host_(host), token_(host.Watch()) {}

  std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement) const;
  void ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info) const;
  engine::Task<> ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& info) const;

 private:
  AdHost& host_;
  engine::Lifetime::Token token_;
};

/// Reports that a destroyed ad was used. Throws only while diagnostics are on.
void RefuseDestroyedAd();
void LogClickError(const std::exception& error);

}  // namespace Halvex::CrossPromo
