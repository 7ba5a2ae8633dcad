/*
 * Fetches the files of promoted apps, a limited number at a time and each address through one
 * shared request. requests_ owns the requests and queue_ holds the ones waiting, which
 * ProcessNextQueueElement moves on whenever something is queued or a download ends. A finished
 * file's path is given to all apps that joined its request. requestLock_ guards this state and is
 * taken again by nested calls, so it has to be recursive.
 */
#include "monetisation/crosspromo/queues/assets_download_manager.h"

#include <algorithm>

#include "sdk_core/assets/assets.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/thread_utility.h"

namespace Halvex::CrossPromo {
namespace {

/// A creative never changes under its address.
constexpr std::uint32_t kResourceVersion = 1;

}  // namespace

void AssetsDownloadManager::AssetRequest::Join(const std::shared_ptr<AdData>& element) {
  // Compares pointers, so asking twice for the same app doesn't list it twice.
  if (!std::ranges::count(elements, element)) elements.push_back(element);
}

int AssetsDownloadManager::MaximumActiveDownloads() const {
  const std::scoped_lock lock(requestLock_);
  return maximumActiveDownloads_;
}

void AssetsDownloadManager::SetMaximumActiveDownloads(int limit) {
  const std::scoped_lock lock(requestLock_);
  // A lower limit doesn't stop downloads already running; new ones wait until the count falls
  // below it.
  maximumActiveDownloads_ = limit;
}

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                                               const std::shared_ptr<AdData>& element,
                                               int priority) {
  const std::scoped_lock lock(requestLock_);
  // queue_ keeps the address of this request, so it must stay in requests_ for as long as it
  // waits.
  AssetRequest& request =
      requests_.try_emplace(remoteUrl, AssetRequest{.remoteUrl = remoteUrl, .isContent = isContent})
          .first->second;
  request.Join(element);

  const auto wish = static_cast<float>(priority);
  const auto waiting = std::ranges::find(queue_, &request, &Waiting::request);
  if (!request.localUrl.empty()) {
    // The file came earlier, for another app perhaps, so this one gets the path at once and
    // nothing is queued.
    element->SetLocalAssetUrl(isContent, request.localUrl);
  } else if (waiting != queue_.end()) {
    // The smallest number goes first, so asking again moves a waiting file forward: from 2 to 1,
    // then to 0.5. That is why the priority is a float; whole numbers would soon all be 0.
    waiting->priority = std::min(waiting->priority, wish) / 2;
  } else if (!request.isBeingDownloaded) {
    queue_.push_back({&request, wish});
  }
  ProcessNextQueueElement();
}

bool AssetsDownloadManager::IsQueued(const std::string& assetUrl) const {
  const std::scoped_lock lock(requestLock_);
  return std::ranges::any_of(
      queue_, [&](const Waiting& waiting) { return waiting.request->remoteUrl == assetUrl; });
}

bool AssetsDownloadManager::JoinIfQueued(const std::string& assetUrl,
                                         const std::shared_ptr<AdData>& element) {
  const std::scoped_lock lock(requestLock_);
  // Looked up and joined under one lock, so the request can't leave the queue in between. A
  // waiting request is also in requests_, so at() finds it.
  if (!IsQueued(assetUrl)) return false;
  requests_.at(assetUrl).Join(element);
  return true;
}

void AssetsDownloadManager::StopAllDownloads() {
  const std::scoped_lock lock(requestLock_);
  // Drops only what is waiting. Downloads under way go on and still deliver their files, and the
  // requests themselves stay in requests_.
  queue_.clear();
}

void AssetsDownloadManager::ProcessNextQueueElement() {
  const std::scoped_lock lock(requestLock_);
  if (activeDownloads_ >= maximumActiveDownloads_ || queue_.empty()) return;
  // The slot is taken here and not when the download starts on the main thread, or calls made in
  // the meantime would go over the limit.
  ++activeDownloads_;
  // Among equal priorities the first is chosen, which is the one queued earliest.
  const auto next = std::ranges::min_element(queue_, {}, &Waiting::priority);
  // Taken before the erase, which destroys the waiting entry but not the request it points to.
  AssetRequest& request = *next->request;
  queue_.erase(next);
  request.isBeingDownloaded = true;
  // An impression gets here on the platform's thread, and the assets service is the main thread's.
  ThreadUtility::ExecuteOnMainThread(lifetime_,
                                     [this, url = request.remoteUrl] { StartDownload(url); });
}

void AssetsDownloadManager::StartDownload(const std::string& url) {
  const auto assets = Core::GetService<Assets::IAssetsService>();
  if (!assets) return;
  // The answer may come after this object is gone. The token is captured by value and asked before
  // anything of this object is touched.
  const auto alive = lifetime_.Watch();
  assets->DownloadTemporaryResource(
      url, kResourceVersion, nullptr,
      [this, alive](const auto& request) {
        if (!alive.IsAlive()) return;
        OnContentAssetDownloadSucceeded(request->FileUrl(), request->DestinationPath());
      },
      [this, alive, url](const auto&) {
        if (alive.IsAlive()) OnContentAssetDownloadFailed(url);
      });
}

void AssetsDownloadManager::OnContentAssetDownloadSucceeded(const std::string& fileUrl,
                                                            const std::string& path) {
  Log::InfoFormat("[CP] Received asset {0} {1}", fileUrl, path);
  const std::scoped_lock lock(requestLock_);
  if (const auto found = requests_.find(fileUrl); found != requests_.end()) {
    AssetRequest& request = found->second;
    // Kept for apps that ask later; QueueAssetDownload gives it to them directly.
    request.localUrl = path;
    for (const auto& element : request.elements) element->SetLocalAssetUrl(request.isContent, path);
  } else {
    Log::WarningFormat("[CP] Could not find matching request for url {0}", fileUrl);
  }
  // Given back even when no request matched, or one slot would be lost for good.
  --activeDownloads_;
  ProcessNextQueueElement();
}

void AssetsDownloadManager::OnContentAssetDownloadFailed(const std::string& fileUrl) {
  const std::scoped_lock lock(requestLock_);
  // The slot has to be free before the next waiting file is tried, or a limit of 1 would hold it
  // back.
  --activeDownloads_;
  Log::ErrorFormat("[CP] Could not download asset {0}", fileUrl);
  ProcessNextQueueElement();
}

}  // namespace Halvex::CrossPromo
