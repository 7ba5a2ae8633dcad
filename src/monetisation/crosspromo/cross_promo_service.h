#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "monetisation/crosspromo/api/targets.h"
#include "monetisation/crosspromo/api/waterfalls_source.h"
#include "monetisation/crosspromo/queues/ad_host.h"
#include "monetisation/crosspromo/queues/assets_download_manager.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::CrossPromo {

/// Shows the publisher's other apps as ads. A waterfall source fills a controller for each unit,
/// the controllers hand out ads, and what happens to an ad runs down a chain of targets. Main
/// thread only, unless AdHost says otherwise.
class CrossPromoService final : public virtual ICoreService, public AdHost {
 public:
  CrossPromoService();
  ~CrossPromoService() override { EndLifetime(); }

  bool IsInitialized() const override { return isInitialized_; }
  /// Without a usable waterfall source it logs an error and stays uninitialised.
  void Initialize() override;
  void Deinitialize() override;

  /// Until an impression moves the queue on, every call gives a new ad for the same app.
  std::shared_ptr<IAd> GetAd(AdUnit adUnit) override;
  std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement) override;
  bool IsAdAvailable(AdUnit adUnit) override;
  bool IsAdAvailable(AdUnit adUnit, const std::string& placement) override;

  /// The same by the ad's class, with or without a placement.
  template <class T>
  std::shared_ptr<T> GetAd(const auto&... placement) {
    return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(typeid(T)), placement...));
  }
  template <class T>
  bool IsAdAvailable(const auto&... placement) {
    return IsAdAvailable(ConvertTypeToAdUnit(typeid(T)), placement...);
  }
  /// Throws ArgumentException for any but the four ad classes.
  static AdUnit ConvertTypeToAdUnit(const std::type_info& type);

  bool CanShowAd(const AdFilterArgs& args) const override;
  void ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info) override;
  engine::Task<> ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& info) override;

  /// Both throw ArgumentOutOfRangeException for a value that is no unit.
  IAdUnitController& GetAdUnitController(AdUnit adUnit) const;
  AdUnitConfiguration GetAdUnitConfiguration(AdUnit adUnit) const override;

  IWaterfallsSource* WaterfallsSource() const { return waterfallsSource_.get(); }
  CrossPromo::AssetsDownloadManager& AssetsDownloadManager() override { return downloads_; }

 private:
  struct Targets {
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets;
    std::vector<std::shared_ptr<IClickTarget>> clickTargets;
  };

  bool CreateWaterfallsSource();
  /// A copy, so that a chain may run on while the service stops.
  Targets CurrentTargets() const;
  void SetTargets(Targets targets);

  std::shared_ptr<CrossPromoConfigNode> configNode_;
  /// In the order of AdUnit.
  std::vector<std::shared_ptr<IAdUnitController>> controllers_;
  std::unique_ptr<IAdFilter> adFilter_;
  std::shared_ptr<IWaterfallsSource> waterfallsSource_;
  mutable std::mutex targetsMutex_;
  Targets targets_;
  bool isInitialized_ = false;
  CrossPromo::AssetsDownloadManager downloads_;
};

}  // namespace Halvex::CrossPromo
