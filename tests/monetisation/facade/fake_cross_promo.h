#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "monetisation/crosspromo/api/cross_promo_ads.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Tenvora::Brevio {

class FakeAd : public Halvex::CrossPromo::IAd, public Halvex::CrossPromo::IRewardSource {
 public:
  void Show() override { ++shows; }
  void Click() override {}
  void Hide() override { ++hides; }
  void Destroy() override { destroyed = true; }
  void Impress() override {}
  bool GrantReward() const override { return earned; }

  /// Raises one of its events off the main thread, as a web view does.
  void Report(engine::Event<> IAd::* event) {
    std::jthread([&] { (this->*event).Raise(); });
  }

  int shows = 0;
  int hides = 0;
  bool destroyed = false;
  bool earned = false;
};

/// A cross-promotion service whose ads do only what the test tells them to.
class FakeCrossPromo : public Halvex::CoreService, public Halvex::CrossPromo::ICrossPromoAds {
 public:
  using AdUnit = Halvex::CrossPromo::AdUnit;
  using IAd = Halvex::CrossPromo::IAd;

  std::shared_ptr<IAd> GetAd(AdUnit unit) override {
    if (!hasAds) return nullptr;
    units.push_back(unit);
    return ads.emplace_back(std::make_shared<FakeAd>());
  }
  std::shared_ptr<IAd> GetAd(AdUnit unit, const std::string&) override { return GetAd(unit); }
  bool IsAdAvailable(AdUnit) override { return hasAds; }
  bool IsAdAvailable(AdUnit, const std::string&) override { return hasAds; }

  bool hasAds = true;
  /// What has been handed out, oldest first.
  std::vector<std::shared_ptr<FakeAd>> ads;
  std::vector<AdUnit> units;

 private:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

}  // namespace Tenvora::Brevio
