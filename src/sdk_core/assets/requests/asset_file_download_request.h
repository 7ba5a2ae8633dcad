#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk_core/assets/requests/asset_requests.h"

namespace Halvex::Web {
class FileDownloadRequest;
}

namespace Halvex::Assets {

/// Downloads a URL to a draft and then stores it under a cache path, so that an older copy stays
/// usable until the new one is whole. Make it with std::make_shared; dropping it cancels it.
class AssetFileDownloadRequest final
    : public IAssetFileDownloadRequest,
      public engine::Lifetime,
      public std::enable_shared_from_this<AssetFileDownloadRequest> {
 public:
  AssetFileDownloadRequest(std::string fileUrl, std::string relativeSavePath, uint32_t version,
                           int timeout);
  ~AssetFileDownloadRequest() override;

  bool IsDone() const override { return isDone_; }
  bool IsSuccessful() const override { return isSuccessful_; }
  int StatusCode() const override { return statusCode_; }
  void SetStatusCode(int code) override { statusCode_ = code; }
  const std::string& Error() const override { return error_; }
  std::string DestinationPath() const override;
  const std::string& DownloadedFileLocation() const override { return downloadedFileLocation_; }
  const std::string& FileUrl() const override;

  void StartDownload(ProgressCallback progressChangedTo = nullptr, Callback succeeded = nullptr,
                     Callback failed = nullptr) override;
  void CancelDownload() override;

  /// Fails the download beyond this size. Call it before the start.
  void LimitTo(uint64_t bytes);

  /// Each ends the request without calling anybody. `location` is a global path.
  void FinalizeAsSuccessful(std::string location);
  void FinalizeAsFailed(int statusCode, std::string error);

 private:
  void OnTransferEnded();
  void Store();
  void CallBack();

  std::string relativeSavePath_;
  std::string draftPath_;
  uint32_t version_;
  std::shared_ptr<Web::FileDownloadRequest> transfer_;
  Callback succeeded_;
  Callback failed_;
  std::string error_;
  std::string downloadedFileLocation_;
  int statusCode_ = AssetsRequestStatusCode::Success;
  bool isStarted_ = false;
  bool isCanceled_ = false;
  bool isDone_ = false;
  bool isSuccessful_ = false;
};

}  // namespace Halvex::Assets
