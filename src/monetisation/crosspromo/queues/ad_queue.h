#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "monetisation/crosspromo/queues/ad_data.h"
#include "monetisation/crosspromo/queues/ad_host.h"

namespace Halvex::CrossPromo {

/// The promoted apps of one placement, served in rotation. An app that the host's filter refuses is
/// neither served nor fetched. Safe from any thread.
class AdQueue {
 public:
  using Elements = std::vector<std::shared_ptr<AdData>>;

  AdQueue(AdHost& host, std::string placementId, Elements queue)
      : host_(host), placementId_(std::move(placementId)), queue_(std::move(queue)) {}

  /// The app to serve next, or null. One that was passed over while its files were missing comes
  /// first. The two flags leave out apps that name no host page, or no creative.
  std::shared_ptr<AdData> GetNextReadyQueueElement(bool requireHostContent,
                                                   bool requireAssetContent);
  bool IsNextAdAvailable(bool requireHostContent, bool requireAssetContent) {
    return GetNextReadyQueueElement(requireHostContent, requireAssetContent) != nullptr;
  }

  void StartDownloadingAssets(int adsDownloadedInAdvance);
  /// Asks for the missing files of the first app whose files aren't all there or waiting.
  void QueueNextAdForDownload();
  /// Moves on by one app, and queues the next download.
  void Advance();

 private:
  struct Needs {
    bool host;
    bool content;
  };

  bool IsAdReadyAtIndex(size_t index, Needs needs, bool addToNotReady);
  std::shared_ptr<AdData> TakeEarlierMiss(Needs needs);
  std::shared_ptr<AdData> Rotate(Needs needs);

  AdHost& host_;
  const std::string placementId_;
  const Elements queue_;

  std::recursive_mutex queueLock_;
  size_t currentAdIndex_ = 0;
  std::vector<size_t> notReadyElements_;
  bool isAnyAdReady_ = false;
};

}  // namespace Halvex::CrossPromo
