#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Halvex {

/// The facade that a container works for, with the typed properties that the container fills.
struct CoreClass {
  static constexpr std::string_view kConfigType = "Halvex.Config.Config";
  static constexpr std::string_view kRemoteConfigHandlerType = "Halvex.IRemoteConfigHandler";

  /// The property whose type has that full name, or null when the facade has none.
  void** PropertyOfType(std::string_view typeName) {
    const auto found = properties.find(typeName);
    return found == properties.end() ? nullptr : &found->second;
  }

  std::string fullName;
  /// Each points to its object as the type that it is listed under, or is null. Going by name lets
  /// a facade offer the interfaces of higher layers without including them.
  std::map<std::string, void*, std::less<>> properties;
};

}  // namespace Halvex
