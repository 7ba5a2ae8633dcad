#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Files that arrive together after the app was installed: a ZIP archive, held in memory. Its name
/// is the archive's comment, or else the name of its file. Main thread only.
class AssetBundle {
 public:
  using Files = std::map<std::string, std::string, std::less<>>;

  /// The loaded bundle of that name, or null.
  static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);

  AssetBundle(std::string name, Files files) : name_(std::move(name)), files_(std::move(files)) {}

  const std::string& Name() const { return name_; }
  /// Sorted.
  std::vector<std::string> AssetNames() const;
  std::optional<std::string> Read(std::string_view assetName) const;

  /// Empties the bundle and lets one of its name be loaded again. What was made from it stays.
  void Unload();

 private:
  std::string name_;
  Files files_;
};

/// A bundle being unpacked on a worker thread. Dropping this abandons it. Main thread only.
class AssetBundleLoad {
 public:
  explicit AssetBundleLoad(std::filesystem::path file);
  ~AssetBundleLoad();

  bool IsDone() const;
  /// From 0 to 1.
  float Progress() const;
  /// Once done, makes it a loaded bundle. Null when the file is no sound archive, unpacks to more
  /// than a phone should hold, or has the name of a bundle that is loaded already.
  std::shared_ptr<AssetBundle> TakeBundle();

 private:
  struct Work;
  std::shared_ptr<Work> work_;
};

}  // namespace engine
