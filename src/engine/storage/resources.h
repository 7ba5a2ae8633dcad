#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged files, named by their path below assets/. Any thread.
class Resources {
 public:
  static std::filesystem::path PathOf(std::string_view name);
  static bool Exists(std::string_view name);

  /// Throws AssetError when the file can't be read.
  static std::string Read(std::string_view name);
  static std::optional<std::string> TryRead(std::string_view name);

  /// The names of a folder's files with that extension (".json"), sorted. Throws AssetError when
  /// there is none.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace engine
