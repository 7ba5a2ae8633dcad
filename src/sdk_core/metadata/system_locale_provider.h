#pragma once

#include <string>

namespace Halvex::Metadata {

/// As made, the invariant culture.
struct Culture {
  /// Such as "de-AT" or "de".
  std::string Name;
  std::string TwoLetterISOLanguageName = "iv";
};

struct Region {
  /// Such as "AT".
  std::string TwoLetterISORegionName;
};

/// The device's culture and region. Any thread may read them once the app has loaded.
class SystemLocaleProvider {
 public:
  /// Reads them from the Java locale, once, when the app loads. It never fails.
  static void Initialize();

  /// The invariant culture until then.
  static Culture CultureInfo();
  /// The platform's current region until then.
  static Region RegionInfo();
};

}  // namespace Halvex::Metadata
