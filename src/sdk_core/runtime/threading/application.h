#pragma once

#include <string>

namespace Halvex::Engine {

/// What the SDK knows of the app it runs in. Any thread may read it.
class Application {
 public:
  static constexpr bool ApplicationIsPlaying = true;
  static constexpr bool IsDevelopmentBuild = false;

  /// Takes the values from the engine. Call it at load, before any worker runs.
  static void CacheRuntimeValues();

  /// The application package.
  static const std::string& DataPath();
  static const std::string& PersistentDataPath();
  static const std::string& TemporaryCachePath();
  static const std::string& StreamingAssetsPath();
  static bool IsBatchMode();
};

}  // namespace Halvex::Engine
