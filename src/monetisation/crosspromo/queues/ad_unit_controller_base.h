#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "monetisation/crosspromo/api/ad_unit_controller.h"
#include "monetisation/crosspromo/queues/ad_host.h"
#include "monetisation/crosspromo/queues/ad_queue.h"

namespace Halvex::CrossPromo {

/// Keeps a unit's queues. What an ad of the unit is, is left to the derived class.
class AdUnitControllerBase : public IAdUnitController {
 public:
  explicit AdUnitControllerBase(AdHost& host) : host_(host) {}

  virtual AdUnit SupportedAdUnit() const = 0;

  void Initialize() override {}
  void Deinitialize() override {}
  std::shared_ptr<IAd> GetAdForPlacement(const std::string&) override { return nullptr; }
  void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;

  bool IsAvailable() const final { return isAvailable_; }
  bool IsAdAvailableForPlacement(const std::string& placement) final;
  void AdvanceQueue(const std::string& placement) final;

 protected:
  /// The placement's next app that has its creative, or null.
  std::shared_ptr<AdData> NextElement(const std::string& placement, bool requireHostContent);
  HostLink Link() const { return HostLink(host_); }

 private:
  using Queues = std::map<std::string, std::shared_ptr<AdQueue>>;

  std::shared_ptr<AdQueue> FindQueue(const std::string& placement) const;

  AdHost& host_;
  mutable std::mutex mutex_;
  Queues placementQueues_;
  std::atomic<bool> isAvailable_ = false;
};

}  // namespace Halvex::CrossPromo
