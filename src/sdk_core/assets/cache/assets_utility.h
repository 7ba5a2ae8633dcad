#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk_core/assets/cache/assets_config_node.h"
#include "sdk_core/assets/cache/cache.h"

namespace Halvex::Assets {

/// Where resources are. Cache paths are relative to the persistent data folder.
class AssetsUtility {
 public:
  /// The path below "AssetBundles".
  static std::string GetFilePathInCache(std::string_view relativePath);
  /// "AssetBundles/<resource>", then "/<variant>" when that has an identifier.
  static std::string GetVariantCachePath(const AssetsResource& resource,
                                         const AssetsResourceVariant& variant);
  /// The URL's data file and its record; without a record, its cache path.
  static std::string GetTemporaryCachePathForUrl(std::string_view url,
                                                 std::optional<AssetMetadata>& metadata);
  /// Joins with one slash. Throws ArgumentException for an empty base.
  static std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);
};

}  // namespace Halvex::Assets
