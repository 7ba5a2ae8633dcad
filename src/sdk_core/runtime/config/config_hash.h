#pragma once

#include <string_view>

namespace Halvex::Data::Config {

/// The version of the packaged configuration, to which stored patches are tied.
struct ConfigHash {
  static constexpr std::string_view kTypeName = "Halvex.Data.Config.ConfigHash";

  /// The MD5 of Core/config.json when the app was built. The build generates its definition.
  static const char* const HashValue;
};

}  // namespace Halvex::Data::Config
