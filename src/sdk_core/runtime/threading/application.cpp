/*
 * Keeps one copy of the engine's paths and mode, which the getters hand out without asking the
 * engine again.
 */
#include "sdk_core/runtime/threading/application.h"

#include "engine/core/app.h"
#include "engine/core/app_state.h"
#include "engine/storage/paths.h"

namespace Halvex::Engine {
namespace {

using engine::Paths;

struct RuntimeValues {
  // The directory that contains the assets, not the assets themselves.
  std::string dataPath = Paths::Assets().parent_path();
  std::string persistentDataPath = Paths::PersistentData();
  std::string temporaryCachePath = Paths::TemporaryCache();
  std::string streamingAssetsPath = Paths::Assets();
  bool isBatchMode = engine::App::IsHeadless();
};

RuntimeValues& Values() { return engine::AppState<RuntimeValues>(); }

}  // namespace

// The empty braces build a new RuntimeValues, whose member initializers query the engine. The
// getters return references into the object assigned here, so no other thread may be reading it
// meanwhile.
void Application::CacheRuntimeValues() { Values() = {}; }

const std::string& Application::DataPath() { return Values().dataPath; }
const std::string& Application::PersistentDataPath() { return Values().persistentDataPath; }
const std::string& Application::TemporaryCachePath() { return Values().temporaryCachePath; }
const std::string& Application::StreamingAssetsPath() { return Values().streamingAssetsPath; }
bool Application::IsBatchMode() { return Values().isBatchMode; }

}  // namespace Halvex::Engine
