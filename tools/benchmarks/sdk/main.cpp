// The SDK's speed, each figure beside its peer's. Build it with the release preset. Each benchmark
// is repeated five times, unless --benchmark_repetitions says otherwise, and printed as the median
// and the range of its repetitions.

#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "benchmarks/sdk/figure_reporter.h"
#include "engine/engine.h"
#include "engine/storage/paths.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/register_types.h"

int main(int argc, char** argv) {
  std::string repetitions = "--benchmark_repetitions=5";
  // Those given on the command line come after, and win.
  std::vector<char*> arguments{argv[0], repetitions.data()};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  std::string dataDir = std::filesystem::temp_directory_path() / "skeinora-bench-XXXXXX";
  if (!mkdtemp(dataDir.data())) return 1;
  {
    const engine::Engine engine({.assets = engine::Paths::DefaultAssets(), .dataDir = dataDir});
    Halvex::RegisterTypes();
    Halvex::Core::OnEngineLoaded();
    // A download must be on the disk before it counts, and it waits for the network, so the least
    // that it can take is the longer of what the disk takes to write and sync the same bytes and
    // what the network takes to bring them.
    benchmarks::FigureReporter reporter({{"Download/100000000 to_floor", 1.15}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Halvex::Core::ShutDown(true);
  }
  std::filesystem::remove_all(dataDir);
}
