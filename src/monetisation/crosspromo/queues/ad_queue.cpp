/*
 * Serves one placement's apps in turn and asks for their files. currentAdIndex_ stays on the
 * served app until Advance moves it, while notReadyElements_ remembers the indices passed over for
 * want of files, which are tried before the rotation. Locks are taken in one order, the queue's,
 * then the download manager's, then the app's, so the manager must not call into a queue while
 * holding its own.
 */
#include "monetisation/crosspromo/queues/ad_queue.h"

#include <algorithm>

#include "monetisation/crosspromo/queues/assets_download_manager.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {
namespace {

constexpr int kPrefetchPriority = 2;

}  // namespace

std::shared_ptr<AdData> AdQueue::GetNextReadyQueueElement(bool requireHostContent,
                                                          bool requireAssetContent) {
  const Needs needs{requireHostContent, requireAssetContent};
  const std::scoped_lock lock(queueLock_);
  // Until the first app is ready no miss is recorded, or asking early would upset the order.
  for (size_t index = 0; !isAnyAdReady_ && index < queue_.size(); ++index) {
    // Once set, the flag stays set and this scan is skipped from then on. For an empty queue it
    // stays false, which keeps Rotate from dividing by a size of zero.
    isAnyAdReady_ = IsAdReadyAtIndex(index, needs, false);
  }
  if (!isAnyAdReady_) return nullptr;

  // Advance only counts up, so the index may stand one or more past the end here.
  if (currentAdIndex_ >= queue_.size()) currentAdIndex_ = 0;
  const auto missed = TakeEarlierMiss(needs);
  return missed ? missed : Rotate(needs);
}

std::shared_ptr<AdData> AdQueue::TakeEarlierMiss(Needs needs) {
  // Nothing may be recorded during this search: it would append to the very vector being walked.
  const auto ready = std::ranges::find_if(
      notReadyElements_, [&](size_t index) { return IsAdReadyAtIndex(index, needs, false); });
  if (ready == notReadyElements_.end()) return nullptr;
  const size_t index = *ready;
  notReadyElements_.erase(ready);
  return queue_[index];
}

// Tries each app once, starting from the current one. With three apps and the index at 2 it tries
// 2, 0 and 1, and if none will do the index is back at 2. Indices already recorded as missed are
// skipped, which also keeps them from being recorded twice.
std::shared_ptr<AdData> AdQueue::Rotate(Needs needs) {
  for (size_t moves = 0; moves < queue_.size(); ++moves) {
    const bool missedBefore = std::ranges::count(notReadyElements_, currentAdIndex_);
    if (!missedBefore && IsAdReadyAtIndex(currentAdIndex_, needs, true)) {
      return queue_[currentAdIndex_];
    }
    currentAdIndex_ = (currentAdIndex_ + 1) % queue_.size();
  }
  return nullptr;
}

bool AdQueue::IsAdReadyAtIndex(size_t index, Needs needs, bool addToNotReady) {
  const AdData& element = *queue_[index];
  if (needs.host && element.remoteHostAssetUrl.empty()) return false;
  if (needs.content && element.remoteContentAssetUrl.empty()) return false;
  if (!host_.CanShowAd(element.FilterArgs())) return false;
  // Both files must be there, even if the caller needs only one of them. The tests above come
  // first so that an app that is refused, or names no such file, isn't recorded as a miss.
  if (element.IsReady()) return true;
  if (addToNotReady) notReadyElements_.push_back(index);
  return false;
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
  Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId_);
  // Bounded by the queue: with 3 wanted and 2 apps there are 2 calls, and with zero or less none.
  const int count = std::min(adsDownloadedInAdvance, static_cast<int>(queue_.size()));
  for (int i = 0; i < count; ++i) QueueNextAdForDownload();
}

void AdQueue::QueueNextAdForDownload() {
  AssetsDownloadManager& downloads = host_.AssetsDownloadManager();
  // Advance calls this with the lock already held, so the mutex has to be recursive.
  const std::scoped_lock lock(queueLock_);
  for (const auto& element : queue_) {
    if (element->IsReady() || !host_.CanShowAd(element->FilterArgs())) continue;
    const auto ask = [&](bool isReady, const std::string& url, bool isContent) {
      // A file may be waiting for the sake of another app or unit that shares it.
      if (isReady || downloads.JoinIfQueued(url, element)) return false;
      downloads.QueueAssetDownload(url, isContent, element, kPrefetchPriority);
      return true;
    };
    // Both questions are asked before either answer is tested; joined in one condition, a
    // requested creative would keep the host page from being asked for. An empty address counts as
    // ready, so it is never queued.
    const bool askedContent =
        ask(element->ContentAssetReady(), element->remoteContentAssetUrl, true);
    const bool askedHost = ask(element->HostAssetReady(), element->remoteHostAssetUrl, false);
    if (askedContent || askedHost) return;
  }
}

void AdQueue::Advance() {
  const std::scoped_lock lock(queueLock_);
  ++currentAdIndex_;
  QueueNextAdForDownload();
}

}  // namespace Halvex::CrossPromo
