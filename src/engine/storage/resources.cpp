/*
 * Turns the names of packaged files into paths below the assets folder and checks, reads or lists
 * them there. Read goes through TryRead and turns its empty result into an AssetError, so TryRead
 * is the one to call where a file may be absent.
 */
#include "engine/storage/resources.h"

#include <algorithm>

#include "engine/core/asset_error.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {

namespace fs = std::filesystem;

fs::path Resources::PathOf(std::string_view name) { return Paths::Assets() / name; }

bool Resources::Exists(std::string_view name) {
  // An error while looking counts as no file.
  std::error_code ignored;
  return fs::is_regular_file(PathOf(name), ignored);
}

std::string Resources::Read(std::string_view name) {
  std::optional<std::string> bytes = TryRead(name);
  if (!bytes) throw AssetError(std::string(name), "can't be read from " + Paths::Assets().string());
  return std::move(*bytes);
}

std::optional<std::string> Resources::TryRead(std::string_view name) {
  return ReadFile(PathOf(name));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  // A folder that can't be opened leaves the list empty, and so ends in the same AssetError below.
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), ignored)) {
    if (entry.path().extension() == extension) names.push_back(folder / entry.path().filename());
  }
  if (names.empty()) {
    throw AssetError(std::string(folder),
                     "no " + std::string(extension) + " files in " + Paths::Assets().string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace engine
