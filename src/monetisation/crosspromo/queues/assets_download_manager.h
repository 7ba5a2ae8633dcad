#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "monetisation/crosspromo/config/cross_promo_config_node.h"
#include "monetisation/crosspromo/queues/ad_data.h"

namespace Halvex::CrossPromo {

/// Fetches the ads' files into the assets cache, a few at a time. An address is fetched once while
/// the manager lives, even if that fails. Safe from any thread.
class AssetsDownloadManager {
 public:
  ~AssetsDownloadManager() { lifetime_.EndLifetime(); }

  int MaximumActiveDownloads() const;
  void SetMaximumActiveDownloads(int limit);

  /// Gives the element the file's path once it is there. The smallest priority starts first, and
  /// an address that is asked for again moves forward.
  void QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                          const std::shared_ptr<AdData>& element, int priority);
  /// True while the address waits for its turn; a running download is not queued.
  bool IsQueued(const std::string& assetUrl) const;
  /// As IsQueued; and if so, the element gets the file too, which keeps its place.
  bool JoinIfQueued(const std::string& assetUrl, const std::shared_ptr<AdData>& element);
  /// Drops what waits. Running downloads finish.
  void StopAllDownloads();

 private:
  struct AssetRequest {
    void Join(const std::shared_ptr<AdData>& element);

    std::string remoteUrl;
    std::string localUrl;
    bool isContent = false;
    bool isBeingDownloaded = false;
    std::vector<std::shared_ptr<AdData>> elements;
  };

  struct Waiting {
    AssetRequest* request;
    float priority;
  };

  void ProcessNextQueueElement();
  void StartDownload(const std::string& url);
  void OnContentAssetDownloadSucceeded(const std::string& fileUrl, const std::string& path);
  void OnContentAssetDownloadFailed(const std::string& fileUrl);

  /// Taken after a queue's lock, never before. Re-entrant, since a cached file completes at once.
  mutable std::recursive_mutex requestLock_;
  std::map<std::string, AssetRequest> requests_;
  /// In the order of asking, which settles equal priorities.
  std::vector<Waiting> queue_;
  int activeDownloads_ = 0;
  int maximumActiveDownloads_ = CrossPromoConfigNode::kDefaultConcurrentDownloads;
  engine::Lifetime lifetime_;
};

}  // namespace Halvex::CrossPromo
