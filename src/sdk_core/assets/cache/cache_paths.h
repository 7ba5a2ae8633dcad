#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How cached files are named. Names come from servers and patches, so whatever could lead out of
// the cache, or would be too long for a file system, is rewritten; ordinary names are kept.

namespace Halvex::Assets::CachePaths {

/// The two cache folders, in the persistent data folder.
inline constexpr std::string_view kResourcesFolder = "AssetBundles";
inline constexpr std::string_view kTemporaryFolder = "Temp";

/// A path below the folder of named resources.
std::string ForResource(std::string_view relativePath);
/// "Temp/<the URL's file name without its extension>_<its hash>"
std::string ForUrl(std::string_view url);
/// The same on every run and device.
int32_t UrlHash(std::string_view url);

/// Whether the path names something inside one of the two folders.
bool IsInCache(std::string_view path);

/// The extension that a file of that Content-Type is stored with; "" for an unknown one.
std::string_view ExtensionFor(std::string_view contentType);
/// The extension of that kind which the path ends with, or "".
std::string_view KnownExtensionOf(std::string_view path);

}  // namespace Halvex::Assets::CachePaths
