// Measures the game beside a bare window. Run tools/scripts/benchmark, which gives it a display.
//
// skeinora-bench [--repeats=N] takes every figure N times (5 unless given) and prints the median
// and the range of each; skeinora-bench SCENARIO runs one of those below, and prints its figures.

#include <map>

#include <fmt/format.h>

#include "benchmarks/game/scenarios.h"
#include "benchmarks/measure.h"
#include "engine/storage/paths.h"

namespace {

using namespace benchmarks;
namespace fs = std::filesystem;

constexpr int kDefaultRepeats = 5;
constexpr int kLaunches = 9;
constexpr double kLaunchLimit = 6;
constexpr double kMemoryLimit = 130;
constexpr double kPatchedLaunchLimit = 1000;

const std::map<std::string, void (*)(const fs::path&)> kScenarios{
    {"prepare", PrepareLaunch},
    {"launch", LaunchToLevel},
    {"frames", TimeFrames},
    {"long", PlayLong},
    {"long-undrawn", PlayLongUndrawn},
    {"idle", Idle},
    {"home", IdleAtHome},
    {"store-patch", StoreLargePatch},
    {"patched-launch", LaunchUntilPatched}};

fs::path Scratch() { return engine::Paths::ProgramFolder().parent_path() / "benchmark-data"; }

/// A copy of the scratch folder as it is now, under that name.
fs::path Keep(const std::string& name) {
  const fs::path kept = Scratch().string() + "-" + name;
  fs::remove_all(kept);
  fs::copy(Scratch(), kept, fs::copy_options::recursive);
  return kept;
}

void Restore(const fs::path& kept) {
  fs::remove_all(Scratch());
  fs::copy(kept, Scratch(), fs::copy_options::recursive);
}

ChildRun Run(const std::string& scenario) {
  return RunChild({engine::Paths::ProgramFolder() / "skeinora-bench", scenario});
}

/// Each launch is paired with a bare window's, so that a busy moment slows both.
double MeasureLaunches(Figures& figures) {
  fs::remove_all(Scratch());
  Run("prepare");
  std::vector<double> bareMemory;
  for (int i = 0; i < kLaunches; ++i) {
    const ChildRun window = RunChild({engine::Paths::ProgramFolder() / "skeinora-bare-window"});
    const double game = Run("launch").millisecondsToFirstLine;
    bareMemory.push_back(window.peakMegabytes);
    figures.Add("A bare window: start", window.millisecondsToFirstLine, "ms");
    figures.Add("A bare window: peak memory", window.peakMegabytes, "MB");
    figures.Add("Launch to a tappable level", game, "ms");
    figures.Add("Launch to a tappable level, in bare starts", game / window.millisecondsToFirstLine,
                "times", kLaunchLimit);
  }
  return Percentile(bareMemory, 0.5);
}

void MeasureScenarios(Figures& figures, double bareMemory, int run) {
  fs::remove_all(Scratch());
  Run("prepare");
  double peak = 0;
  for (const std::string_view scenario : {"idle", "home", "frames", "long", "long-undrawn"}) {
    fmt::print(stderr, "Run {}: {}\n", run, scenario);
    const ChildRun child = Run(std::string(scenario));
    figures.AddReported(child.output);
    peak = std::max(peak, child.peakMegabytes);
    // The home screen is watched on the same progress as the level at rest.
    if (scenario != "idle") fs::remove_all(Scratch());
  }
  figures.Add("Peak memory above the bare window", peak - bareMemory, "MB", kMemoryLimit);
}

/// A launch that finds a large patch stored, beside one that finds none, each until the new remote
/// patch is in force.
void MeasurePatchedLaunches(Figures& figures, int repeats) {
  fs::remove_all(Scratch());
  Run("prepare");
  const fs::path clean = Keep("clean");
  Run("store-patch");
  const fs::path stored = Keep("stored");
  for (int i = 0; i < repeats; ++i) {
    fmt::print(stderr, "Run {}: patched launches\n", i + 1);
    Restore(clean);
    const double fromClean = Run("patched-launch").millisecondsToFirstLine;
    Restore(stored);
    const double fromStored = Run("patched-launch").millisecondsToFirstLine;
    figures.Add("Launch until a new remote patch is in force", fromClean, "ms");
    figures.Add("The same, over a stored patch of 40,000 empty sections", fromStored, "ms");
    figures.Add("The same, more than with none stored", fromStored - fromClean, "ms",
                kPatchedLaunchLimit);
  }
  fs::remove_all(clean);
  fs::remove_all(stored);
}

void MeasureAll(int repeats) {
  Figures figures;
  const double bareMemory = MeasureLaunches(figures);
  for (int run = 1; run <= repeats; ++run) MeasureScenarios(figures, bareMemory, run);
  MeasurePatchedLaunches(figures, repeats);
  figures.Print();
}

int Repeats(std::string_view option) {
  constexpr std::string_view kOption = "--repeats=";
  if (!option.starts_with(kOption)) throw std::invalid_argument("unknown option");
  return std::stoi(std::string(option.substr(kOption.size())));
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) {
    MeasureAll(kDefaultRepeats);
  } else if (std::string_view(argv[1]).starts_with("--")) {
    MeasureAll(Repeats(argv[1]));
  } else {
    kScenarios.at(argv[1])(Scratch());
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", argv[0], error.what());
  return 1;
}
