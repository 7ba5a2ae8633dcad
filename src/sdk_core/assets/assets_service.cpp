/*
 * Resolves named resources and plain URLs to files in the package or the versioned cache, and
 * downloads what is not up to date. Locate turns a name into a snapshot of its variant and cache
 * path; Load and DownloadResource then try the package, the cache at its current or older path,
 * and finally the network. Downloads go through Download, which lists them in running_ until they
 * end, and Deliver hands the finished file to the request. OnInitialize has to run first, since it
 * reads the configuration that Node guards, and it also sweeps the cache.
 */
#include "sdk_core/assets/assets_service.h"

#include <algorithm>
#include <set>

#include "engine/core/time.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/resources.h"
#include "sdk_core/assets/cache/assets_utility.h"
#include "sdk_core/assets/cache/cache_paths.h"
#include "sdk_core/assets/requests/asset_file_download_request.h"
#include "sdk_core/assets/requests/asset_request.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Assets {
namespace {

using Status = AssetsRequestStatusCode;
using Utility::FileUtility;
using Utility::TargetDirectory;

constexpr const char* kAlreadyDownloading =
    "Another request is already downloading the resource variant. Check if any request is "
    "downloading the variant before starting the download. ";

std::string Global(const std::string& path) {
  return FileUtility::GetGlobalPathToFile(path, Cache::kRoot);
}

// The data file of a URL if it is up to date, noted as used.
std::optional<std::string> UseTemporaryFile(const std::string& url, uint32_t version) {
  // The path is used only once this flag is set. A stale file takes the early return and is not
  // marked as accessed, so asking for a newer version does not prolong its stay.
  bool isUpToDate = false;
  const auto path = Cache::GetCachedFilePathForUrl(url, version, isUpToDate);
  if (!isUpToDate) return std::nullopt;
  Cache::MarkAccessed(*path);
  return Global(*path);
}

const AssetsResourceVariant& FindVariant(const AssetsResource& resource,
                                         const std::string& identifier) {
  const auto variants = resource.GetVariants();
  const auto found = std::ranges::find(variants, identifier, &AssetsResourceVariant::identifier);
  if (found != variants.end()) return *found;
  throw ArgumentException(
      Format("Variant with identifier \"{0}\" does not exist in \"{1}\" resource.", identifier,
             resource.identifier));
}

// The order of declaration decides, not that of the defaults: variants sd, hd with defaults hd, sd
// yield sd. A resource without variants yields its own default and ignores the list. One whose
// variants match no default throws, which includes the case of an empty list.
const AssetsResourceVariant& DefaultVariant(const AssetsResource& resource,
                                            const std::vector<std::string>& defaults) {
  if (!resource.HasVariants()) return resource.defaultVariant;
  const auto found = std::ranges::find_first_of(resource.variants, defaults, {},
                                                &AssetsResourceVariant::identifier);
  if (found != resource.variants.end()) return *found;
  throw ArgumentException(
      Format("Resource with identifier \"{0}\" contains at least one variant. None from default "
             "variants were found. Use GetVariant with variantName instead.",
             resource.identifier));
}

template <class Request>
std::shared_ptr<Request> NewRequest(typename Request::Callback ended,
                                    typename Request::Callback progressUpdated) {
  const auto request = std::make_shared<Request>();
  if (ended) request->Finished.Add(*request, std::move(ended));
  if (progressUpdated) request->ProgressUpdated.Add(*request, std::move(progressUpdated));
  return request;
}

// Reports a download that had no need, or no chance, to start.
void ReportAtOnce(const std::shared_ptr<IAssetFileDownloadRequest>& transfer,
                  const IAssetsService::ProgressCallback& progressChangedTo,
                  const IAssetsService::DownloadCallback& callback) {
  // A failure also reports full progress before its callback. The transfer may be null here, as it
  // is for an empty URL.
  if (progressChangedTo) progressChangedTo(1);
  if (callback) callback(transfer);
}

}  // namespace

// A variant as it was declared when it was asked for: a patch may change the node at any time.
struct AssetsService::Located {
  // `"logo" variant "hd"`, as messages name it.
  std::string ToString() const {
    return Format(variant.identifier.empty() ? "\"{0}\"" : "\"{0}\" variant \"{1}\"", resource,
                  variant.identifier);
  }

  // The package counts only if a path is declared, its version is at least the required one, and
  // the file is really there. A packaged version 3 meets a requirement of 2; a packaged 1 does
  // not, and the cache or the server is tried instead.
  bool IsPackaged() const {
    const std::string& path = variant.streamingAssetsPath;
    return !path.empty() && variant.versionInStreamingAssets >= variant.requiredVersion &&
           FileUtility::FileExists(path, TargetDirectory::StreamingAssets);
  }
  // Strips a leading slash, which would make the path absolute: "/art/logo.png" is looked up as
  // "art/logo.png".
  std::string PackagedFile() const {
    const auto path = std::filesystem::path(variant.streamingAssetsPath).relative_path();
    return engine::Resources::PathOf(path.string());
  }

  bool IsCached() const {
    return Cache::IsCachedVersionUpToDate(cachePath, variant.requiredVersion);
  }
  std::string CachedFile() const { return Global(Cache::GetDataFilePath(cachePath)); }

  // Earlier versions of the SDK named a cached file after its path on the server.
  bool AdoptOlderCopy() const {
    const std::string older = AssetsUtility::GetFilePathInCache(variant.serverRelativePath);
    // There is nothing to adopt when both naming schemes give the same path, as the move would
    // have one file as source and target, or when the older copy does not meet the required
    // version.
    if (older == cachePath || !Cache::IsCachedVersionUpToDate(older, variant.requiredVersion)) {
      return false;
    }
    Log::InfoFormat("Moving resource {0} to the new path...", *this);
    Cache::MoveFile(older, cachePath);
    // Asks the cache again after the move: unless the new path is now up to date, the caller goes
    // on as if there had been no older copy.
    return IsCached();
  }

  std::string resource;
  AssetsResourceVariant variant;
  std::string cachePath;
};

void AssetsService::AddDefaultVariant(std::string variantIdentifier) {
  defaultVariants_.push_back(std::move(variantIdentifier));
}

std::shared_ptr<IAssetRequest> AssetsService::GetCurrentDownloadRequest(
    const ResourceName& name) const {
  return DownloadRequestOf(Locate(name));
}

void AssetsService::CancelDownload(const ResourceName& name) {
  if (const auto request = GetCurrentDownloadRequest(name)) return request->CancelDownload();
  Log::WarningFormat(name.variant
                         ? "There is no asset download request being active for the resource: {0} "
                           "with variant {1}."
                         : "There is no asset download request being active for the resource: {0}.",
                     name.resource, name.variant);
}

bool AssetsService::IsResourceUpToDate(const ResourceName& name) const {
  const Located target = Locate(name);
  return target.IsPackaged() || target.IsCached();
}

// Touches the cache alone, so a packaged resource still counts as up to date afterwards.
void AssetsService::DeleteCachedResource(const ResourceName& name) {
  Cache::DeleteFile(Locate(name).cachePath, true);
}

void AssetsService::DownloadResource(const ResourceName& name, ProgressCallback progressChangedTo,
                                     DownloadCallback succeeded, DownloadCallback failed) {
  const Located target = Locate(name);
  const auto transfer = NewTransfer(target);
  // The package is preferred to the cache, and adoption comes last because it moves a file. The
  // network is considered only when all three say no.
  if (target.IsPackaged() || target.IsCached() || target.AdoptOlderCopy()) {
    transfer->FinalizeAsSuccessful(target.IsPackaged() ? target.PackagedFile()
                                                       : target.CachedFile());
    return ReportAtOnce(transfer, progressChangedTo, succeeded);
  }
  // Allows one download for each cache path, since a second would have the same target file. The
  // new call ends through its failed callback, while the running download goes on undisturbed.
  if (DownloadRequestOf(target)) {
    transfer->FinalizeAsFailed(Status::AlreadyDownloading, kAlreadyDownloading);
    return ReportAtOnce(transfer, progressChangedTo, failed);
  }
  Log::InfoFormat("Downloading resource {0} from remote server...", target);
  // A plain AssetRequest stands for a download with nothing to load afterwards; Deliver recognises
  // it by its exact type.
  Download({std::make_shared<AssetRequest>(), target.cachePath}, transfer,
           std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

std::string AssetsService::GetCachedResourcePath(const ResourceName& name) const {
  return Locate(name).CachedFile();
}

void AssetsService::DownloadTemporaryResource(const std::string& url, uint32_t version,
                                              ProgressCallback progressChangedTo,
                                              DownloadCallback succeeded, DownloadCallback failed) {
  if (url.empty()) {
    Log::ErrorFormat("Invalid url `{0}`.", url);
    return ReportAtOnce(nullptr, progressChangedTo, failed);
  }
  if (const auto cached = UseTemporaryFile(url, version)) {
    std::optional<AssetMetadata> record;
    const auto transfer = std::make_shared<AssetFileDownloadRequest>(
        url, AssetsUtility::GetTemporaryCachePathForUrl(url, record), version, Node().timeout);
    transfer->FinalizeAsSuccessful(*cached);
    return ReportAtOnce(transfer, progressChangedTo, succeeded);
  }
  Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
  Download({std::make_shared<AssetRequest>()}, NewTransfer(url, version),
           std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) const {
  bool isUpToDate = false;
  Cache::GetCachedFilePathForUrl(url, version, isUpToDate);
  return isUpToDate;
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
  Cache::DeleteFile(CachePaths::ForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(
    const std::string& url) const {
  std::optional<AssetMetadata> record;
  const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, record);
  // No version is asked for, so whichever one is recorded will do; a caller that needs a certain
  // version has to ask IsTemporaryResourceUpToDate. Handing out the path counts as a use of the
  // file.
  if (!record) return std::nullopt;
  Cache::MarkAccessed(path);
  return Global(path);
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTexture(
    const ResourceName& name, ITextureRequest::Callback ended,
    ITextureRequest::Callback progressUpdated) {
  const auto request = NewRequest<TextureRequest>(std::move(ended), std::move(progressUpdated));
  Load(Locate(name), request);
  return request;
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTemporaryTexture(
    const std::string& url, uint32_t version, ITextureRequest::Callback ended,
    ITextureRequest::Callback progressUpdated) {
  const auto request = NewRequest<TextureRequest>(std::move(ended), std::move(progressUpdated));
  LoadTemporary(url, version, request);
  return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadBundle(
    const ResourceName& name, IBundleRequest::Callback ended,
    IBundleRequest::Callback progressUpdated) {
  const Located target = Locate(name);
  const auto request = NewRequest<BundleRequest>(std::move(ended), std::move(progressUpdated));
  // A bundle already in memory under the declared resource name is reused as it is. Neither its
  // version nor the cache is looked at on this path.
  if (auto loaded = engine::AssetBundle::FindLoaded(target.variant.resourceName)) {
    Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", loaded->Name());
    request->FinishWith(std::move(loaded));
  } else {
    Load(target, request);
  }
  return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadTemporaryBundle(
    const std::string& url, uint32_t version, IBundleRequest::Callback ended,
    IBundleRequest::Callback progressUpdated) {
  const auto request = NewRequest<BundleRequest>(std::move(ended), std::move(progressUpdated));
  LoadTemporary(url, version, request);
  return request;
}

void AssetsService::OnInitialize() {
  // Has to come before CleanCache, which reads the declared resources through Node. The default
  // variants start out empty after each initialization, so callers must add them again.
  configNode_ =
      Core::Config().GetDeserializedPropertyTree<AssetsConfigNode>(AssetsConfigNode::kKey);
  defaultVariants_.clear();
  CleanCache();
}

void AssetsService::OnDeinitialize() {
  defaultVariants_.clear();
  // The list is emptied before anything is cancelled: a cancellation may end its transfer at once,
  // and the callback of that transfer erases from running_, which would invalidate a loop over the
  // list itself.
  for (const auto& [request, variantPath] : std::exchange(running_, {})) {
    if (request->State() == AssetRequestState::Downloading) request->CancelDownload();
  }
  for (const auto& loading : std::exchange(loadingBundles_, {})) {
    if (const auto request = loading.lock()) request->AbandonLoad();
  }
  // Comes last, because callbacks that run during the cancellations may still need the
  // configuration. From here on Node throws.
  configNode_.reset();
}

// Sweeps the cache in an order that matters. Older copies are adopted while the declared files are
// collected, then undeclared and unrecorded files go, and the remaining temporary files are judged
// by age. It is called from OnInitialize, before the service has started downloads of its own.
void AssetsService::CleanCache() const {
  // First, or the walks below would take what is behind a link for the cache's own.
  for (const std::string& link : Cache::DeleteLinks(CachePaths::kResourcesFolder)) {
    Log::InfoFormat("Removed undefined assets resource from the cache: {0}", link);
  }
  for (const std::string& link : Cache::DeleteLinks(CachePaths::kTemporaryFolder)) {
    Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", link);
  }
  Cache::DeleteDrafts();
  std::set<std::string> declared;
  for (const AssetsResource& resource : Node().resources) {
    // Counts every declared variant, whether or not it is among the defaults, so a change of
    // defaults does not cost the copies already cached.
    for (const AssetsResourceVariant& variant : resource.GetVariants()) {
      const Located target{resource.identifier, variant,
                           AssetsUtility::GetVariantCachePath(resource, variant)};
      // Else a copy that an earlier version left in its older place would be deleted below.
      if (!target.IsCached()) target.AdoptOlderCopy();
      declared.insert(Cache::GetDataFilePath(target.cachePath));
    }
  }
  for (const std::string& file : Cache::GetFilesInDirectory(CachePaths::kResourcesFolder)) {
    // Only the path matters here: a declared file stays even when its version is outdated.
    if (declared.contains(file)) continue;
    Cache::DeleteFile(file, true);
    Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file);
  }
  // What lost its record, or never had one, would stay for good.
  for (const std::string& file : Cache::DeleteUnrecordedFiles(CachePaths::kResourcesFolder, true)) {
    Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file);
  }
  for (const std::string& file :
       Cache::DeleteUnrecordedFiles(CachePaths::kTemporaryFolder, false)) {
    Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", file);
  }

  const auto now = std::chrono::floor<std::chrono::seconds>(engine::Time::WallClock());
  for (const std::string& file : Cache::GetFilesInDirectory(CachePaths::kTemporaryFolder)) {
    // The limit itself still counts as fresh: with a retention of 7 days, a file last used exactly
    // 7 days ago stays, and one second more removes it.
    if (now - Cache::GetLastAccessTimeToFile(file) > Node().TemporaryResourcesRetentionTimeSpan()) {
      Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", file);
      Cache::DeleteFile(file, false);
    }
  }
}

// Calls made before OnInitialize or after OnDeinitialize end here with an exception.
const AssetsConfigNode& AssetsService::Node() const {
  if (!configNode_) throw InvalidOperationException("The assets service is not initialized.");
  return *configNode_;
}

// Runs anew for each call, so a changed configuration or list of defaults takes effect with the
// next request. A variant named explicitly has to exist; the defaults are consulted only when none
// is named.
AssetsService::Located AssetsService::Locate(const ResourceName& name) const {
  const auto resource =
      std::ranges::find(Node().resources, name.resource, &AssetsResource::identifier);
  if (resource == Node().resources.end()) {
    throw ArgumentException(
        Format("Could not find resource named \"{0}\" in Assets config.", name.resource));
  }
  const AssetsResourceVariant& variant = name.variant ? FindVariant(*resource, *name.variant)
                                                      : DefaultVariant(*resource, defaultVariants_);
  return {name.resource, variant, AssetsUtility::GetVariantCachePath(*resource, variant)};
}

// Compares cache paths rather than names, so "logo" and {"logo", "hd"} find the same download when
// hd is the variant that the defaults select. An entry that is listed but no longer downloading is
// passed over.
std::shared_ptr<AssetRequest> AssetsService::DownloadRequestOf(const Located& target) const {
  for (const auto& [request, variantPath] : running_) {
    if (variantPath == target.cachePath && request->State() == AssetRequestState::Downloading) {
      return request;
    }
  }
  return nullptr;
}

std::shared_ptr<AssetFileDownloadRequest> AssetsService::NewTransfer(const Located& target) const {
  const AssetsResourceVariant& variant = target.variant;
  // The variant's own server is used whole once its URL is set; the two configurations are not
  // merged.
  const auto& server =
      variant.customServerConfig.url.empty() ? Node().serverConfig : variant.customServerConfig;
  const auto transfer = std::make_shared<AssetFileDownloadRequest>(
      AssetsUtility::CombineUri(server.url, variant.serverRelativePath), target.cachePath,
      variant.requiredVersion, Node().timeout);
  transfer->LimitTo(Node().largestTemporaryResource);
  return transfer;
}

std::shared_ptr<AssetFileDownloadRequest> AssetsService::NewTransfer(const std::string& url,
                                                                     uint32_t version) const {
  const auto transfer = std::make_shared<AssetFileDownloadRequest>(url, CachePaths::ForUrl(url),
                                                                   version, Node().timeout);
  transfer->LimitTo(Node().largestTemporaryResource);
  return transfer;
}

void AssetsService::Load(const Located& target, const std::shared_ptr<AssetRequest>& request) {
  std::string file;
  if (target.IsPackaged()) {
    if (target.variant.requiredVersion < target.variant.versionInStreamingAssets) {
      Log::WarningFormat(
          "Resource {0} version in streaming assets is higher than required. It can cause "
          "unexpected error in future updates.",
          target);
    }
    Log::InfoFormat("Loading resource {0} from streaming assets...", target);
    file = target.PackagedFile();
  } else if (target.AdoptOlderCopy() || target.IsCached()) {
    Log::InfoFormat("Loading resource {0} from local cache...", target);
    file = target.CachedFile();
  } else if (DownloadRequestOf(target)) {
    return request->Fail(Status::AlreadyDownloading, kAlreadyDownloading);
  } else {
    Log::InfoFormat("Downloading resource {0} from remote server...", target);
    return Download({request, target.cachePath}, NewTransfer(target));
  }
  Deliver(request, file);
}

void AssetsService::LoadTemporary(const std::string& url, uint32_t version,
                                  const std::shared_ptr<AssetRequest>& request) {
  if (const auto cached = UseTemporaryFile(url, version)) {
    Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, cached);
    return Deliver(request, *cached);
  }
  Log::InfoFormat("Will download resource '{0}' from remote server.", url);
  Download({request}, NewTransfer(url, version));
}

void AssetsService::Download(const Running& running,
                             std::shared_ptr<AssetFileDownloadRequest> transfer,
                             ProgressCallback progressChangedTo, DownloadCallback succeeded,
                             DownloadCallback failed) {
  // The request gets its transfer and its place in the list before StartDownload, because the
  // callbacks may run before that call returns. Listed afterwards, a download that ended at once
  // would leave an entry that nothing erases.
  running.request->BeginDownloading(transfer);
  running_.push_back(running);

  // The request owns the transfer, and the transfer these callbacks.
  const std::weak_ptr<AssetRequest> weak = running.request;
  // A strong pointer here would close a ring of owners that frees none of them. The entry in
  // running_ keeps the request alive in the meantime.
  const auto onProgress = [weak, progressChangedTo = std::move(progressChangedTo)](float progress) {
    if (const auto request = weak.lock()) request->SetProgress(progress);
    if (progressChangedTo) progressChangedTo(progress);
  };
  // Serves both outcomes and tells them apart by the state of the transfer. The caller's own
  // callback runs even if the service or the request is gone; only the bookkeeping and the
  // delivery need them.
  const DownloadCallback onEnded = [this, service = Watch(), weak, succeeded = std::move(succeeded),
                                    failed = std::move(failed)](const auto& ended) {
    if (const auto request = weak.lock(); request && service.IsAlive()) {
      // Leaves the list before delivery, so a handler that asks for the same resource again does
      // not find this download still listed. The locked pointer keeps the request alive beyond the
      // erasure.
      std::erase_if(running_, [&](const Running& other) { return other.request == request; });
      if (ended->IsSuccessful()) {
        Deliver(request, ended->DownloadedFileLocation());
      } else {
        request->Fail(ended->StatusCode(), ended->Error());
      }
    }
    if (const auto& callback = ended->IsSuccessful() ? succeeded : failed) callback(ended);
  };
  transfer->StartDownload(onProgress, onEnded, onEnded);
}

void AssetsService::Deliver(const std::shared_ptr<AssetRequest>& request, const std::string& file) {
  // The exact type is compared because texture and bundle requests derive from AssetRequest too,
  // and they still have the file to load. A dynamic cast would match them as well.
  if (typeid(*request) == typeid(AssetRequest)) return request->Finish(true);
  request->Load(file);
  // When the container stops, so does the frame host, and a load would never be stepped again.
  if (const auto bundle = std::dynamic_pointer_cast<BundleRequest>(request)) {
    // The entries are weak, so the list does not keep a request alive. Expired ones are dropped
    // each time another is added, which stops the list from growing with every bundle ever loaded.
    std::erase_if(loadingBundles_, [](const auto& earlier) { return earlier.expired(); });
    loadingBundles_.push_back(bundle);
  }
}

}  // namespace Halvex::Assets
