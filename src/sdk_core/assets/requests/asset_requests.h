#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {
class AssetBundle;
class Texture;
}  // namespace engine

namespace Halvex::Assets {

enum class AssetRequestState { Idle = 0, Downloading = 1, Loading = 2 };

struct AssetsRequestStatusCode {
  static constexpr int Success = 0;
  static constexpr int UnknownError = 1;
  static constexpr int ResourceSaveFailed = 100;
  static constexpr int NoSpaceOnDisk = 101;
  static constexpr int ResourceLoadFailed = 200;
  static constexpr int BadWebRequest = 400;
  static constexpr int WebRequestCanceled = 401;
  static constexpr int AlreadyDownloading = 402;
  static constexpr int ClientClosedRequest = 499;
  static constexpr int ServerError = 500;

  /// "" for any other code.
  static std::string_view GetMessage(int code);
  /// The code that stands for one of FileDownloaderStatusCode.
  static int AnalyzeFileDownloaderStatusCode(int downloadStatus);
};

/// One file on its way into the cache. Main thread only.
class IAssetFileDownloadRequest {
 public:
  using ProgressCallback = std::function<void(float progress)>;
  using Callback = std::function<void(const std::shared_ptr<IAssetFileDownloadRequest>& request)>;

  virtual ~IAssetFileDownloadRequest() = default;

  virtual bool IsDone() const = 0;
  virtual bool IsSuccessful() const = 0;
  /// An AssetsRequestStatusCode.
  virtual int StatusCode() const = 0;
  virtual void SetStatusCode(int code) = 0;
  virtual const std::string& Error() const = 0;
  /// The global path of the file in the cache; with its extension once it is there.
  virtual std::string DestinationPath() const = 0;
  /// The global path of the data file once the request has succeeded, and "" before.
  virtual const std::string& DownloadedFileLocation() const = 0;
  virtual const std::string& FileUrl() const = 0;

  /// Exactly one of `succeeded` and `failed` is called, once.
  virtual void StartDownload(ProgressCallback progressChangedTo = nullptr,
                             Callback succeeded = nullptr, Callback failed = nullptr) = 0;
  virtual void CancelDownload() = 0;
};

/// The fetching or loading of one resource. It finishes once. Main thread only.
class IAssetRequest {
 public:
  virtual ~IAssetRequest() = default;

  virtual AssetRequestState State() const = 0;
  virtual bool IsDone() const = 0;
  virtual bool IsSuccessful() const = 0;
  virtual const std::string& Error() const = 0;
  virtual void SetError(std::string error) = 0;
  /// An AssetsRequestStatusCode.
  virtual int StatusCode() const = 0;
  virtual void SetStatusCode(int code) = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  /// Finishes the request with ClientClosedRequest. Only warns unless it is downloading.
  virtual void CancelDownload() = 0;
};

class ITextureRequest : public virtual IAssetRequest {
 public:
  using Callback = std::function<void(ITextureRequest& request)>;

  /// Null unless the request has succeeded.
  virtual const std::shared_ptr<engine::Texture>& LoadedTexture() const = 0;

  engine::Event<ITextureRequest&> ProgressUpdated;
  engine::Event<ITextureRequest&> Finished;
};

class IBundleRequest : public virtual IAssetRequest {
 public:
  using Callback = std::function<void(IBundleRequest& request)>;

  /// Null unless the request has succeeded.
  virtual const std::shared_ptr<engine::AssetBundle>& Bundle() const = 0;

  engine::Event<IBundleRequest&> ProgressUpdated;
  engine::Event<IBundleRequest&> Finished;
};

}  // namespace Halvex::Assets
