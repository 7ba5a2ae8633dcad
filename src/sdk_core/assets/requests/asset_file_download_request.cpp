/*
 * Runs one download in two steps: a transfer writes to a draft path, then the cache moves the
 * result to its real place with the version and content type. StartDownload subscribes to the
 * transfer, and OnTransferEnded decides between failure, cancellation and storing. Each of these
 * outcomes first records its result through a FinalizeAs method, and then CallBack hands the
 * request to one of the two callbacks. A request can be started once, and not after it has been
 * finalized.
 */
#include "sdk_core/assets/requests/asset_file_download_request.h"

#include "sdk_core/assets/cache/cache.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/web/file_download_request.h"

namespace Halvex::Assets {

using Status = AssetsRequestStatusCode;
using Utility::FileUtility;

// The transfer is built from draftPath_, which works because members are initialised in the order
// of their declaration: the draft path must stay declared above transfer_.
AssetFileDownloadRequest::AssetFileDownloadRequest(std::string fileUrl,
                                                   std::string relativeSavePath, uint32_t version,
                                                   int timeout)
    : relativeSavePath_(std::move(relativeSavePath)),
      draftPath_(Cache::NewDraftPath()),
      version_(version),
      transfer_(std::make_shared<Web::FileDownloadRequest>(std::move(fileUrl), draftPath_,
                                                           Cache::kRoot, timeout)) {
  transfer_->DispatchEventsInMainThread = true;
  transfer_->OverwriteIfExists = true;
}

AssetFileDownloadRequest::~AssetFileDownloadRequest() { transfer_->CancelDownload(); }

// Store replaces relativeSavePath_ with the path that the cache returns, so the answer can change
// once the file is stored.
std::string AssetFileDownloadRequest::DestinationPath() const {
  return FileUtility::GetGlobalPathToFile(relativeSavePath_, Cache::kRoot);
}

const std::string& AssetFileDownloadRequest::FileUrl() const { return transfer_->FileUrl(); }

void AssetFileDownloadRequest::StartDownload(ProgressCallback progressChangedTo, Callback succeeded,
                                             Callback failed) {
  // A rejected start only logs: neither callback is kept or called. A request that was finalized
  // from outside before its start ends up here too.
  if (isDone_) return Log::Error("The download process has already been finalized.");
  if (isStarted_) return Log::Error("The download process has already been started");
  isStarted_ = true;
  // Kept before the first step that can fail, because CallBack picks from these two members.
  succeeded_ = std::move(succeeded);
  failed_ = std::move(failed);
  if (progressChangedTo)
    transfer_->DownloadProgressChangedTo.Add(*this, std::move(progressChangedTo));
  // Subscribed with this object as the owner, so the RenewLifetime in CallBack ends it together
  // with the progress subscription.
  transfer_->Executed.Add(*this, &AssetFileDownloadRequest::OnTransferEnded);
  if (!Cache::IsReachable(draftPath_)) {
    // A link has taken the place of the cache folder since start-up: what it leads to is not ours.
    FinalizeAsFailed(Status::ResourceSaveFailed, "The cache can't be written: " + draftPath_);
    return CallBack();
  }
  try {
    transfer_->StartDownload();
  } catch (const Utility::IOException& error) {
    // The failure is reported from inside StartDownload, so `failed` can run before this call has
    // returned to its caller.
    FinalizeAsFailed(Status::ResourceSaveFailed, error.what());
    CallBack();
  }
}

void AssetFileDownloadRequest::LimitTo(uint64_t bytes) { transfer_->MaxBytes = bytes; }

void AssetFileDownloadRequest::CancelDownload() {
  // Doesn't finish the request by itself. The flag makes OnTransferEnded report WebRequestCanceled
  // even when the transfer had succeeded, and it stays false for a request that was never started.
  isCanceled_ = isStarted_;
  transfer_->CancelDownload();
}

void AssetFileDownloadRequest::FinalizeAsSuccessful(std::string location) {
  isDone_ = isSuccessful_ = true;
  downloadedFileLocation_ = std::move(location);
}

void AssetFileDownloadRequest::FinalizeAsFailed(int statusCode, std::string error) {
  isDone_ = true;
  statusCode_ = statusCode;
  error_ = std::move(error);
}

void AssetFileDownloadRequest::OnTransferEnded() {
  // The transfer's own failure comes before the cancel flag, so its code and error text are the
  // ones passed on.
  if (const int status = transfer_->StatusCode();
      status != Web::FileDownloaderStatusCode::Success) {
    FinalizeAsFailed(Status::AnalyzeFileDownloaderStatusCode(status), transfer_->Error());
  } else if (isCanceled_) {
    // The worker had finished, but the main thread had not heard yet.
    FinalizeAsFailed(Status::WebRequestCanceled,
                     std::string(Status::GetMessage(Status::WebRequestCanceled)));
  } else {
    Store();
  }
  // The draft goes whatever the outcome was. The clean-up comes before CallBack, since the
  // callback may start other work on the same path.
  Cache::DeleteFile(draftPath_, true);
  if (!isSuccessful_) Cache::RemoveEmptyParentDirectories(relativeSavePath_);
  CallBack();
}

// The try covers the whole body, so an exception from the cache turns into a failed request and
// OnTransferEnded still cleans up and calls back. If StoreFile throws, relativeSavePath_ keeps its
// old value, which is the one logged.
void AssetFileDownloadRequest::Store() try {
  relativeSavePath_ =
      Cache::StoreFile(draftPath_, relativeSavePath_, version_, transfer_->ContentType());
  // Must follow the assignment above, because DestinationPath reads relativeSavePath_.
  FinalizeAsSuccessful(DestinationPath());
} catch (const std::exception& error) {
  Log::ErrorFormat(
      "Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
      relativeSavePath_, version_);
  FinalizeAsFailed(Status::ResourceSaveFailed, error.what());
}

void AssetFileDownloadRequest::CallBack() {
  // Moved to a local and both members cleared before the call, so a second call finds nothing to
  // run, and whatever the callbacks had captured is let go.
  const Callback callback = std::move(isSuccessful_ ? succeeded_ : failed_);
  succeeded_ = failed_ = nullptr;
  RenewLifetime();
  if (callback) callback(shared_from_this());
}

}  // namespace Halvex::Assets
