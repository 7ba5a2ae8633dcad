#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The preference store: integers, floats and strings by key, kept in prefs.json. A key that is
/// absent or holds another type reads as the fallback. Changes are written in the background at
/// the end of the frame. Main thread only.
class Prefs {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  /// A value that is not finite is stored as 0.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);

  /// Starts writing the changes now, without waiting for the disk.
  static void Save();
  /// Returns once the changes are on the disk, or have failed to get there.
  static void SaveAndWait();
};

}  // namespace engine
