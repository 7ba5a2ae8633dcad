/*
 * Declares the service that downloads resources and loads textures and bundles from them. A
 * resource is asked for in one of two ways: by its declared name, which Locate turns into a
 * target, or by a URL and a version for a temporary one. The public calls return shared requests
 * or report through callbacks, while the service keeps lists of the transfers that are running and
 * of the bundles that are loading.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk_core/assets/assets.h"
#include "sdk_core/assets/cache/assets_config_node.h"

namespace Halvex::Assets {

// Forward declarations are enough, since this header holds these types only through shared_ptr and
// weak_ptr, which accept an incomplete type.
class AssetFileDownloadRequest;
class AssetRequest;
class BundleRequest;

/// Starting it clears the cache of resources that are no longer declared and of temporary ones that
/// have gone unused; stopping it cancels its downloads.
class AssetsService : public CoreService, public IAssetsService {
 public:
  void AddDefaultVariant(std::string variantIdentifier) override;
  // Gives the member itself, not a copy: a caller that keeps the reference sees later additions,
  // and its iterators may become invalid when the vector grows.
  const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants_; }

  std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const override;
  void CancelDownload(const ResourceName& name) override;
  bool IsResourceUpToDate(const ResourceName& name) const override;
  void DeleteCachedResource(const ResourceName& name) override;
  void DownloadResource(const ResourceName& name, ProgressCallback progressChangedTo,
                        DownloadCallback succeeded, DownloadCallback failed) override;
  std::string GetCachedResourcePath(const ResourceName& name) const override;

  // A declared resource has its required version in the configuration. A URL has no such entry, so
  // the caller brings the version with each call.
  void DownloadTemporaryResource(const std::string& url, uint32_t version,
                                 ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                 DownloadCallback failed) override;
  bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) const override;
  void DeleteTemporaryResource(const std::string& url) override;
  // Optional, unlike GetCachedResourcePath, so that having no path to give can be told from a
  // path.
  std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const override;

  std::shared_ptr<ITextureRequest> LoadTexture(const ResourceName& name,
                                               ITextureRequest::Callback ended,
                                               ITextureRequest::Callback progressUpdated) override;
  std::shared_ptr<ITextureRequest> LoadTemporaryTexture(
      const std::string& url, uint32_t version, ITextureRequest::Callback ended,
      ITextureRequest::Callback progressUpdated) override;
  std::shared_ptr<IBundleRequest> LoadBundle(const ResourceName& name,
                                             IBundleRequest::Callback ended,
                                             IBundleRequest::Callback progressUpdated) override;
  std::shared_ptr<IBundleRequest> LoadTemporaryBundle(
      const std::string& url, uint32_t version, IBundleRequest::Callback ended,
      IBundleRequest::Callback progressUpdated) override;

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  // An incomplete type is enough for the signatures below; the full definition is needed only
  // where these functions are defined or called.
  struct Located;
  /// A request whose transfer is under way, and the cache path of the variant that it is for, if
  /// any.
  struct Running {
    std::shared_ptr<AssetRequest> request;
    std::string variantPath;
  };

  void CleanCache() const;
  const AssetsConfigNode& Node() const;
  Located Locate(const ResourceName& name) const;
  std::shared_ptr<AssetRequest> DownloadRequestOf(const Located& target) const;
  std::shared_ptr<AssetFileDownloadRequest> NewTransfer(const Located& target) const;
  std::shared_ptr<AssetFileDownloadRequest> NewTransfer(const std::string& url,
                                                        uint32_t version) const;

  void Load(const Located& target, const std::shared_ptr<AssetRequest>& request);
  void LoadTemporary(const std::string& url, uint32_t version,
                     const std::shared_ptr<AssetRequest>& request);
  void Download(const Running& running, std::shared_ptr<AssetFileDownloadRequest> transfer,
                ProgressCallback progressChangedTo = nullptr, DownloadCallback succeeded = nullptr,
                DownloadCallback failed = nullptr);
  /// Loads the file into the request, if that is of a kind which has a result.
  void Deliver(const std::shared_ptr<AssetRequest>& request, const std::string& file);

  // Empty until it is assigned, so nothing may be read through it before then.
  std::shared_ptr<AssetsConfigNode> configNode_;
  std::vector<std::string> defaultVariants_;
  // These references are strong: a request stays alive while its entry is here, even if its caller
  // has let go of it.
  std::vector<Running> running_;
  // Weak, so that this list alone keeps no bundle request alive. An entry has to be locked before
  // use and may have expired by then.
  std::vector<std::weak_ptr<BundleRequest>> loadingBundles_;
};

}  // namespace Halvex::Assets
