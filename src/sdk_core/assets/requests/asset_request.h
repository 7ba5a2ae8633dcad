#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "sdk_core/assets/requests/asset_requests.h"

namespace Halvex::Assets {

/// A request as the service sees it. Make it with std::make_shared.
class AssetRequest : public virtual IAssetRequest,
                     public engine::Lifetime,
                     public std::enable_shared_from_this<AssetRequest> {
 public:
  AssetRequestState State() const override { return state_; }
  bool IsDone() const override { return isDone_; }
  bool IsSuccessful() const override { return isSuccessful_; }
  const std::string& Error() const override { return error_; }
  void SetError(std::string error) override { error_ = std::move(error); }
  int StatusCode() const override { return statusCode_; }
  void SetStatusCode(int code) override { statusCode_ = code; }
  float Progress() const override { return progress_; }
  void CancelDownload() override;

  /// The transfer that serves this request, or null.
  const std::shared_ptr<IAssetFileDownloadRequest>& FileDownloadRequest() const {
    return fileDownloadRequest_;
  }
  void BeginDownloading(std::shared_ptr<IAssetFileDownloadRequest> fileDownloadRequest);
  /// Makes the request's result from the file at a global path, and finishes now or later.
  void Load(const std::string& path);

  /// These three do nothing once the request is done.
  void SetProgress(float progress);
  void Finish(bool success);
  void Fail(int statusCode, std::string error);

 protected:
  /// A plain request has no result to make: this goes to Exceptions::Throw.
  virtual void OnLoad(const std::string& path);
  virtual void OnProgressUpdated() {}
  virtual void OnFinished() {}

 private:
  void End(bool success);

  std::shared_ptr<IAssetFileDownloadRequest> fileDownloadRequest_;
  std::string error_;
  AssetRequestState state_ = AssetRequestState::Idle;
  int statusCode_ = AssetsRequestStatusCode::Success;
  float progress_ = 0;
  bool isDone_ = false;
  bool isSuccessful_ = false;
};

class TextureRequest final : public AssetRequest, public ITextureRequest {
 public:
  const std::shared_ptr<engine::Texture>& LoadedTexture() const override { return loadedTexture_; }

 protected:
  void OnLoad(const std::string& path) override;
  void OnProgressUpdated() override { ProgressUpdated.Raise(*this); }
  void OnFinished() override { Finished.Raise(*this); }

 private:
  std::shared_ptr<engine::Texture> loadedTexture_;
};

class BundleRequest final : public AssetRequest, public IBundleRequest {
 public:
  const std::shared_ptr<engine::AssetBundle>& Bundle() const override { return bundle_; }

  /// Finishes with this bundle, or as failed without one.
  void FinishWith(std::shared_ptr<engine::AssetBundle> bundle);
  /// Gives up a load because the container is stopping, which is nobody's failure.
  void AbandonLoad();

 protected:
  void OnLoad(const std::string& path) override;
  void OnProgressUpdated() override { ProgressUpdated.Raise(*this); }
  void OnFinished() override { Finished.Raise(*this); }

 private:
  std::shared_ptr<engine::AssetBundle> bundle_;
};

}  // namespace Halvex::Assets
