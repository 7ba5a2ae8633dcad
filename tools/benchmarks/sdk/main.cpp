// The SDK's speed, each figure beside its peer's. Build it with the release preset.

#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/storage/paths.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/register_types.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  std::string dataDir = std::filesystem::temp_directory_path() / "skeinora-bench-XXXXXX";
  if (!mkdtemp(dataDir.data())) return 1;
  {
    const engine::Engine engine({.assets = engine::Paths::DefaultAssets(), .dataDir = dataDir});
    Halvex::RegisterTypes();
    Halvex::Core::OnEngineLoaded();
    benchmark::RunSpecifiedBenchmarks();
    Halvex::Core::ShutDown(true);
  }
  std::filesystem::remove_all(dataDir);
}
