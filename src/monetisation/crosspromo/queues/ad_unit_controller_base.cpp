/*
 * Splits a unit's entries into one queue per placement and answers for those queues. New entries
 * replace the whole map at once, and lookups hand out shared pointers, so a caller in the middle
 * of using an old queue can finish with it. mutex_ guards just the map; the queues have their own
 * locks.
 */
#include "monetisation/crosspromo/queues/ad_unit_controller_base.h"

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {

void AdUnitControllerBase::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
  const AdUnit unit = SupportedAdUnit();
  Log::InfoFormat("[CP] Received waterfalls for {0}. Entries: {1}", unit, entries.size());
  std::map<std::string, AdQueue::Elements> elements;
  for (const WaterfallEntry& entry : entries) {
    // Entries keep their order within a placement, and that is the order in which the queue
    // rotates.
    elements[entry.targetPlacement].push_back(std::make_shared<AdData>(entry));
  }
  Queues queues;
  for (auto& [placement, queue] : elements) {
    queues[placement] = std::make_shared<AdQueue>(host_, placement, std::move(queue));
  }
  {
    const std::scoped_lock lock(mutex_);
    // Copied, not moved, because the same queues are walked again below, outside the lock. A
    // placement without new entries loses its queue.
    placementQueues_ = queues;
  }
  Log::InfoFormat("[CP] Finished setting waterfalls data for {0}", unit);

  const int inAdvance = host_.GetAdUnitConfiguration(unit).adsDownloadedInAdvance;
  for (const auto& [placement, queue] : queues) queue->StartDownloadingAssets(inAdvance);
  // Set after the downloads have been asked for, so the first ads are offered only then. It is set
  // for an empty list too; FindQueue then finds nothing.
  isAvailable_ = true;
}

bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement) {
  const auto queue = FindQueue(placement);
  // The creative is required and the host page isn't, whereas NextElement leaves the host page to
  // its caller.
  return isAvailable_ && queue && queue->IsNextAdAvailable(false, true);
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
  // Returns as well, so that an empty placement goes no further even if Throw comes back.
  if (placement.empty()) return Exceptions::Throw(ArgumentNullException("placement"));
  if (const auto queue = FindQueue(placement)) queue->Advance();
}

std::shared_ptr<AdData> AdUnitControllerBase::NextElement(const std::string& placement,
                                                          bool requireHostContent) {
  const auto queue = FindQueue(placement);
  if (!isAvailable_ || !queue) return nullptr;
  return queue->GetNextReadyQueueElement(requireHostContent, true);
}

std::shared_ptr<AdQueue> AdUnitControllerBase::FindQueue(const std::string& placement) const {
  const std::scoped_lock lock(mutex_);
  const auto found = placementQueues_.find(placement);
  return found == placementQueues_.end() ? nullptr : found->second;
}

}  // namespace Halvex::CrossPromo
