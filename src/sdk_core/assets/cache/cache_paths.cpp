/*
 * Turns resource names and URLs into relative paths below the two cache folders, and tells whether
 * a path lies in them. A name that is unfit for a file is replaced by its MD5. No state is kept:
 * the same input gives the same path, which is how a cached file is found again.
 */
#include "sdk_core/assets/cache/cache_paths.h"

#include <algorithm>
#include <utility>

#include <unicode/unistr.h>

#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/utility/cryptography_utility.h"

namespace Halvex::Assets::CachePaths {
namespace {

using Utility::CryptographyUtility;

// ReadRecord accepts only extensions from this table or an empty one, so removing an entry makes
// existing records that name it unreadable.
constexpr std::pair<std::string_view, std::string_view> kExtensions[] = {
    {"video/mp4", ".mp4"}, {"text/html", ".html"}, {"image/png", ".png"},
    {"image/gif", ".gif"}, {"image/jpg", ".jpg"},  {"image/jpeg", ".jpg"}};

// A name may have 255 bytes, and a record's draft adds a few.
constexpr size_t kLongestName = 240;
constexpr size_t kLongestPath = 2048;

std::string SafeName(std::string_view name) {
  const bool isSafe = !name.empty() && name != "." && name != ".." && name.size() <= kLongestName &&
                      name.find('\0') == name.npos;
  return isSafe ? std::string(name) : CryptographyUtility::MD5(name);
}

// Whether the relative path stays below the folder that it starts from, whatever the folders on
// the way are.
bool StaysBelow(std::string_view path) {
  // Only a whole segment of two dots counts, so "a..b" passes.
  return path.find('\0') == path.npos && std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace

std::string ForResource(std::string_view relativePath) {
  std::string path(kResourcesFolder);
  for (std::string_view name : Split(relativePath, '/')) {
    // A name of nothing but backslashes gives npos, which min cuts to the size; the name is then
    // empty and skipped.
    name.remove_prefix(std::min(name.find_first_not_of('\\'), name.size()));
    // Empty segments vanish, so "shop//logo/" and "shop/logo" share one path.
    if (!name.empty()) path += '/' + SafeName(name);
  }
  if (path != kResourcesFolder && path.size() <= kLongestPath) return path;
  return Format("{0}/{1}", kResourcesFolder, CryptographyUtility::MD5(relativePath));
}

std::string ForUrl(std::string_view url) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is taken.
  const std::string_view lastSegment = url.substr(url.rfind('/') + 1);
  const int32_t hash = UrlHash(url);
  // A last segment "logo.png" with the hash -12 gives "logo_12". INT32_MIN keeps its sign, as
  // std::abs can't represent its positive value.
  const std::string name = Format("{0}_{1}", lastSegment.substr(0, lastSegment.rfind('.')),
                                  hash == INT32_MIN ? hash : std::abs(hash));
  return Format("{0}/{1}", kTemporaryFolder, SafeName(name));
}

int32_t UrlHash(std::string_view url) {
  constexpr uint32_t kSeed = 5381, kStep = 33, kMix = 0x5D588B65;
  const auto units = icu::UnicodeString::fromUTF8(url);
  // Unsigned, so that overflow wraps and is well defined. Even and odd UTF-16 units feed separate
  // halves. The result names files on disk, so changing the calculation would lose track of those
  // already cached.
  uint32_t hashes[] = {kSeed, kSeed};
  for (int i = 0; i < units.length() && units[i] != 0; ++i) {
    hashes[i % 2] = (hashes[i % 2] * kStep) ^ units[i];
  }
  return static_cast<int32_t>(hashes[0] + hashes[1] * kMix);
}

bool IsInCache(std::string_view path) {
  // The slash is required: "AssetBundles/" is in the cache, "AssetBundles" alone is not.
  const size_t slash = path.find('/');
  const std::string_view folder = path.substr(0, slash);
  return slash != path.npos && (folder == kResourcesFolder || folder == kTemporaryFolder) &&
         StaysBelow(path);
}

std::string_view ExtensionFor(std::string_view contentType) {
  for (const auto& [type, extension] : kExtensions) {
    // The whole text has to match, so a type with parameters or capitals finds no extension.
    if (type == contentType) return extension;
  }
  return {};
}

std::string_view KnownExtensionOf(std::string_view path) {
  for (const auto& [type, extension] : kExtensions) {
    if (path.ends_with(extension)) return extension;
  }
  return {};
}

}  // namespace Halvex::Assets::CachePaths
