#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The preference store: integers, floats and strings by key, kept in prefs.json. Each key is
/// written with one type. A key that is absent reads as the fallback; one that holds another type,
/// or a value that fails the caller's test, takes the value of the spare copy where that can be
/// read, and else reads as the fallback, told once in the log. Changes are written in the
/// background at the end of the frame. Main thread only.
class Prefs {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0,
                    const std::function<bool(int)>& isReadable = {});
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "",
                               const std::function<bool(std::string_view)>& isReadable = {});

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
