#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk_core/assets/requests/asset_requests.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Assets {

/// A resource of the "CoreAssets" node: `"logo"`, or `{"logo", "hd"}` for one variant. Without a
/// variant it means the first declared one that is among the default variants.
struct ResourceName {
  ResourceName(const char* identifier) : resource(identifier) {}
  ResourceName(std::string identifier, std::optional<std::string> variantIdentifier = {})
      : resource(std::move(identifier)), variant(std::move(variantIdentifier)) {}

  std::string resource;
  std::optional<std::string> variant;
};

/// Serves remote files from a versioned cache: named resources, which the configuration declares,
/// and temporary ones, which are known by URL alone.
///
/// A name that is not declared throws ArgumentException, as does an empty server address. Other
/// failures end the request. Callbacks may be empty, and may run before the call returns. Main
/// thread only.
class IAssetsService : public virtual ICoreService {
 public:
  using ProgressCallback = IAssetFileDownloadRequest::ProgressCallback;
  using DownloadCallback = IAssetFileDownloadRequest::Callback;

  virtual void AddDefaultVariant(std::string variantIdentifier) = 0;
  virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

  bool IsDownloadingResource(const ResourceName& name) const {
    return GetCurrentDownloadRequest(name) != nullptr;
  }
  virtual std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(
      const ResourceName& name) const = 0;
  virtual void CancelDownload(const ResourceName& name) = 0;
  /// Whether the package or the cache holds the required version.
  virtual bool IsResourceUpToDate(const ResourceName& name) const = 0;
  virtual void DeleteCachedResource(const ResourceName& name) = 0;
  /// Makes sure that the required version is at hand.
  virtual void DownloadResource(const ResourceName& name,
                                ProgressCallback progressChangedTo = nullptr,
                                DownloadCallback succeeded = nullptr,
                                DownloadCallback failed = nullptr) = 0;
  /// The global path of the cached data file.
  virtual std::string GetCachedResourcePath(const ResourceName& name) const = 0;

  /// For an empty URL, `failed` receives null.
  virtual void DownloadTemporaryResource(const std::string& url, uint32_t version,
                                         ProgressCallback progressChangedTo,
                                         DownloadCallback succeeded, DownloadCallback failed) = 0;
  virtual bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) const = 0;
  virtual void DeleteTemporaryResource(const std::string& url) = 0;
  /// The global path of the cached data file; none when the URL is not cached.
  virtual std::optional<std::string> GetCachedTemporaryResourcePath(
      const std::string& url) const = 0;

  /// Loads a PNG or JPEG, downloading it first if need be.
  virtual std::shared_ptr<ITextureRequest> LoadTexture(
      const ResourceName& name, ITextureRequest::Callback ended = nullptr,
      ITextureRequest::Callback progressUpdated = nullptr) = 0;
  virtual std::shared_ptr<ITextureRequest> LoadTemporaryTexture(
      const std::string& url, uint32_t version, ITextureRequest::Callback ended = nullptr,
      ITextureRequest::Callback progressUpdated = nullptr) = 0;

  /// Loads a bundle over the next frames, downloading it first if need be.
  virtual std::shared_ptr<IBundleRequest> LoadBundle(
      const ResourceName& name, IBundleRequest::Callback ended = nullptr,
      IBundleRequest::Callback progressUpdated = nullptr) = 0;
  virtual std::shared_ptr<IBundleRequest> LoadTemporaryBundle(
      const std::string& url, uint32_t version, IBundleRequest::Callback ended = nullptr,
      IBundleRequest::Callback progressUpdated = nullptr) = 0;

  /// A bundle is cached like any other resource.
  bool IsBundleUpToDate(const ResourceName& name) const { return IsResourceUpToDate(name); }
  void DeleteCachedBundle(const ResourceName& name) { DeleteCachedResource(name); }
  void DownloadBundle(const ResourceName& name, ProgressCallback progressChangedTo = nullptr,
                      DownloadCallback succeeded = nullptr, DownloadCallback failed = nullptr) {
    DownloadResource(name, std::move(progressChangedTo), std::move(succeeded), std::move(failed));
  }
};

/// Registers IAssetsService and its default implementation.
void RegisterTypes();

}  // namespace Halvex::Assets
