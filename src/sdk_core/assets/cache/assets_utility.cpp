/*
 * Works out where a resource is, both in the cache and on a server, by putting names together and
 * leaving the rules for cache paths to CachePaths.
 */
#include "sdk_core/assets/cache/assets_utility.h"

#include "sdk_core/assets/cache/cache_paths.h"
#include "sdk_core/runtime/base/text.h"

namespace Halvex::Assets {

std::string AssetsUtility::GetFilePathInCache(std::string_view relativePath) {
  return CachePaths::ForResource(relativePath);
}

std::string AssetsUtility::GetVariantCachePath(const AssetsResource& resource,
                                               const AssetsResourceVariant& variant) {
  // An empty variant identifier leaves a trailing slash, which ForResource drops: "shop/" becomes
  // "AssetBundles/shop".
  return GetFilePathInCache(resource.identifier + '/' + variant.identifier);
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url,
                                                       std::optional<AssetMetadata>& metadata) {
  const std::string cachePath = CachePaths::ForUrl(url);
  // Assigned on both outcomes, so the caller can tell by it whether the returned path is a data
  // file's or only the cache path.
  metadata = Cache::LoadFileMeta(cachePath + ".meta");
  return metadata ? cachePath + metadata->fileExtension : cachePath;
}

std::string AssetsUtility::CombineUri(std::string_view baseUri, std::string_view relativeUri) {
  if (baseUri.empty()) throw ArgumentException("Server url cannot be empty.");
  while (baseUri.ends_with('/')) baseUri.remove_suffix(1);
  while (relativeUri.starts_with('/')) relativeUri.remove_prefix(1);
  return Format("{0}/{1}", baseUri, relativeUri);
}

}  // namespace Halvex::Assets
