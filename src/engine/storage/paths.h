#pragma once

#include <filesystem>

namespace engine {

/// Where the running app's files are. Set once at launch; readable from any thread.
class Paths {
 public:
  /// The packaged assets, which are only read.
  static const std::filesystem::path& Assets();
  /// The player's own folder, which survives updates.
  static const std::filesystem::path& PersistentData();
  /// A folder inside it for files that can be fetched again.
  static std::filesystem::path TemporaryCache();

  /// The assets that were installed with this program.
  static std::filesystem::path DefaultAssets();
  /// Beside the running program.
  static std::filesystem::path ProgramFolder();

  /// For the engine.
  static void Set(const std::filesystem::path& assets, const std::filesystem::path& persistentData);
};

}  // namespace engine
