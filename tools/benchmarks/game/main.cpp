// Measures the game beside a bare window. Run tools/scripts/benchmark, which gives it a display.

#include <map>

#include <fmt/format.h>

#include "benchmarks/game/measure.h"
#include "benchmarks/game/scenarios.h"
#include "engine/storage/paths.h"

namespace {

using namespace benchmarks;
namespace fs = std::filesystem;

constexpr int kLaunches = 9;
constexpr double kLaunchLimit = 6;
constexpr double kMemoryLimit = 130;

const std::map<std::string, void (*)(const fs::path&)> kScenarios{{"prepare", PrepareLaunch},
                                                                  {"launch", LaunchToLevel},
                                                                  {"frames", TimeFrames},
                                                                  {"long", PlayLong},
                                                                  {"idle", Idle},
                                                                  {"home", IdleAtHome}};

fs::path Scratch() { return engine::Paths::ProgramFolder().parent_path() / "benchmark-data"; }

ChildRun Run(const std::string& scenario) {
  return RunChild({engine::Paths::ProgramFolder() / "skeinora-bench", scenario});
}

void MeasureAll() {
  fs::remove_all(Scratch());
  Run("prepare");
  std::vector<double> bare, game, bareMemory;
  for (int i = 0; i < kLaunches; ++i) {
    const ChildRun window = RunChild({engine::Paths::ProgramFolder() / "skeinora-bare-window"});
    bare.push_back(window.millisecondsToFirstLine);
    bareMemory.push_back(window.peakMegabytes);
    game.push_back(Run("launch").millisecondsToFirstLine);
  }
  Report("A bare window: start", Percentile(bare, 0.5), "ms");
  Report("A bare window: peak memory", Percentile(bareMemory, 0.5), "MB");
  Report("Launch to a tappable level", Percentile(game, 0.5), "ms");
  Report("Launch to a tappable level, in bare starts",
         Percentile(game, 0.5) / Percentile(bare, 0.5), "times", kLaunchLimit);

  double peak = 0;
  for (const std::string_view scenario : {"idle", "home", "frames", "long"}) {
    const ChildRun run = Run(std::string(scenario));
    fmt::print("{}", run.output);
    peak = std::max(peak, run.peakMegabytes);
    // The home screen is watched on the same progress as the level at rest.
    if (scenario != "idle") fs::remove_all(Scratch());
  }
  Report("Peak memory above the bare window", peak - Percentile(bareMemory, 0.5), "MB",
         kMemoryLimit);
}

}  // namespace

int main(int argc, char** argv) try {
  argc > 1 ? kScenarios.at(argv[1])(Scratch()) : MeasureAll();
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", argv[0], error.what());
  return 1;
}
