#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tenvora::Brevio {

/// The value of a switch that is on.
inline constexpr std::string_view kTrue = "TRUE";

/// The ad layer's settings: remote config, over the packaged property list. Main thread only.
class Parameters {
 public:
  /// Reads the property list. One that is missing or no dictionary is logged, and holds nothing.
  static void LoadLocal();

  /// The remote value unless that is "", else the local one, else "".
  static std::string Get(std::string_view key);
  /// "" until remote config is loaded.
  static std::string Remote(std::string_view key);
  static bool IsRemoteLoaded();

  static std::optional<std::string> FindLocal(std::string_view key);
  static std::string Local(std::string_view key) { return FindLocal(key).value_or(""); }
  /// A local value that every build should have: its absence is logged.
  static std::string Required(std::string_view key);
};

/// A parameter as a number; none when it is malformed or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Tenvora::Brevio
