#include "benchmarks/game/scenarios.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "app/play.h"
#include "benchmarks/measure.h"
#include "desktop/window/window.h"
#include "driver/playground.h"
#include "engine/core/app.h"
#include "engine/core/debug.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"
#include "sdk_core/runtime/container/core.h"

namespace benchmarks {
namespace {

using namespace engine;
using namespace game::Generic::Constants;
using driver::Playground;
using driver::View;
namespace fs = std::filesystem;

constexpr int kLevelsInARow = 5;
constexpr double kMedianLimit = 22;
constexpr double kSlowLimit = 33;
constexpr double kOpeningLimit = 100;
constexpr double kUndrawnLimit = 0.2;
constexpr double kRestingLimit = 15;
/// Counted from 0: a level that shows neither a hand nor the flying offer.
constexpr int kRestingLevel = 42;

void Hush() { Debug::SetPrintLevel(LogLevel::Exception); }

void Send(SDL_Event event) { SDL_PushEvent(&event); }

/// Runs the real game with `script` going on beside it: on its first level, or on `level` when
/// that is given, or else on the home screen.
void PlayInWindow(const fs::path& dataDir, Routine (*script)(), std::optional<int> level = 0,
                  const desktop::StringMap& remoteConfig = {}) {
  app::Options options = app::Options::Defaults();
  options.engine.dataDir = dataDir;
  options.device.network = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  options.device.remoteConfig = remoteConfig;
  app::Play(options, [script, level] {
    Hush();
    if (level) {
      Prefs::DeleteKey("FirstPlay");
      Prefs::SetInt(PlayerPrebs_currentLevel, *level);
    }
    Routines::Start(App::Owner(), script());
  });
}

Routine UntilLevelIsDrawn() {
  co_await Until([] { return !View::Take().spools.empty(); });
  co_await EndOfFrame();
  Graphics::Finish();
}

Routine AnnounceLevel() {
  co_await UntilLevelIsDrawn();
  fmt::print("ready\n");
  std::fflush(stdout);
  Send({SDL_QUIT});
}

constexpr float kWatchedSeconds = 3;

double PercentOfACore(double since) { return (ProcessorSeconds() - since) / kWatchedSeconds * 100; }

/// Reports the frames that run, and what they cost, while nothing on screen changes, or with no
/// limit while something moves.
Routine WatchRest(std::string what, bool still = true) {
  const double start = ProcessorSeconds();
  const std::int64_t firstFrame = Time::FrameCount();
  co_await UnscaledSeconds(kWatchedSeconds);
  Report(what + ": frames a second",
         static_cast<double>(Time::FrameCount() - firstFrame) / kWatchedSeconds, "");
  if (still) {
    Report(what + ": processor time", PercentOfACore(start), "% of a core", kRestingLimit);
  } else {
    Report(what + ": processor time", PercentOfACore(start), "% of a core");
  }
}

Routine WatchIdling() {
  co_await UntilLevelIsDrawn();
  co_await Seconds(1);
  co_await WatchRest("A level at rest");

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  const std::jthread watcher([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double minimisedAt = ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::duration<float>(kWatchedSeconds));
    Report("Minimised: processor time", PercentOfACore(minimisedAt), "%", 1);
    Send({SDL_QUIT});
  });
  // No frame runs any more; the watcher is joined when this routine is destroyed.
  co_await Until([] { return false; });
}

Routine WatchHome() {
  co_await Until([] { return View::Take().screens == std::vector<std::string>{Panel_Home}; });
  co_await Seconds(2);
  co_await WatchRest("The home screen, while its family moves", false);
  Send({SDL_QUIT});
}

// The patch that the remote configuration brings at each measured launch touches a section that no
// service reads, so that taking it in is all that it costs.
constexpr char kRemotePatchKey[] = "CORE_CONFIG_DIFF";
constexpr char kNewPatch[] = R"({"benchmark": {"launch": "1"}})";
constexpr char kNewPatchMark[] = "benchmark/launch";
constexpr int kStoredSections = 40'000;

/// 469 KB of empty sections, under the largest patch that the SDK takes.
std::string ManyEmptySections() {
  std::string patch = "{";
  for (int i = 0; i < kStoredSections; ++i) patch += fmt::format(R"("s{:05}":{{}},)", i);
  patch.back() = '}';
  return patch;
}

bool HasPatch(std::string_view mark) {
  return Halvex::Core::IsInitialized() && Halvex::Core::Config().ContainsKey(mark);
}

Routine AnnouncePatch() {
  co_await Until([] { return HasPatch(kNewPatchMark); });
  fmt::print("ready\n");
  std::fflush(stdout);
  Send({SDL_QUIT});
}

/// The game in a window, on the simulated clock, timing each of its frames.
class TimedGame : public Playground {
 public:
  explicit TimedGame(const fs::path& dataDir) : Playground(dataDir) {
    onEngineStarted = Hush;
    runFrame = [this](Engine& engine) { RunTimedFrame(engine); };
  }
  ~TimedGame() { Quit(); }

  /// The times of the frames that `action` runs.
  std::vector<double> Time(const Action& action) {
    frames_.clear();
    action();
    return frames_;
  }

  /// Every this many frames one is drawn; 0 for none.
  int drawEvery = 1;
  /// By the topmost screen that was open after them.
  std::map<std::string, double> slowestFrames;

 private:
  void RunTimedFrame(Engine& engine) {
    const bool draw = drawEvery > 0 && Time::FrameCount() % drawEvery == 0;
    const Stopwatch stopwatch;
    engine.RunFrame(driver::Session::kFrame, [&] {
      if (!draw) return;
      window_.Draw();
      Graphics::Finish();
    });
    frames_.push_back(stopwatch.Milliseconds());
    if (drawEvery != 1) return;
    // Frames behind the loading screen count toward the launch.
    if (const View view = View::Take(); !view.state.empty() && !view.screens.empty()) {
      double& slowest = slowestFrames[view.state + ", " + view.screens.back()];
      slowest = std::max(slowest, frames_.back());
    }
  }

  desktop::Window window_{"Skeinora", Screen::kDefaultWidth, Screen::kDefaultHeight};
  std::vector<double> frames_;
};

/// Keeps as many moves going as the board allows.
void Churn(Playground& game) {
  for (int round = 0; round < 100; ++round) {
    const View view = game.Look();
    int from = -1, to = -1;
    for (int k = 0; k < std::ssize(view.spools); ++k) {
      const int i = (k + round * 7) % static_cast<int>(view.spools.size());
      if (!view.spools[i].tappable) continue;
      if (to < 0 && view.spools[i].slots.back() == 0) {
        to = i;
      } else if (from < 0 && view.spools[i].slots.front() != 0) {
        from = i;
      }
    }
    from < 0 || to < 0 ? game.session->RunFrames() : game.player->Move(from, to);
  }
}

void ReportBusy(const std::string& scene, const std::vector<double>& frames) {
  Report(scene + ": median frame", Percentile(frames, 0.5), "ms", kMedianLimit);
  Report(scene + ": 99th percentile", Percentile(frames, 0.99), "ms", kSlowLimit);
}

/// Both go from the home screen and back to it.
void WinStage(Playground& game) {
  game.Press("Stage_btn");
  for (int level = 0; level < kLevelsInARow; ++level) game.player->WinClassicLevel();
  game.player->WatchStory();
}

void WinChallengeGroup(Playground& game) {
  game.Press("challenege_btn");
  for (int level = 0; level < kLevelsInARow; ++level) {
    game.Press("Play_challenge_btn");
    game.player->SolveLevel();
  }
  game.Press("claim_btn");
  game.Wait(3);
}

void VisitMenus(Playground& game) {
  for (const char* button : {"collection_btn", "theamLoad_btn", "close_btn", "Setting_btn",
                             "languagePanelLoadBtn", "closeBtn"}) {
    game.Press(button);
    game.Wait(0.5);
  }
}

/// Plays both modes from the home screen, and reports the heap in use after each of the readings'
/// counts of levels.
void PlayLevels(const fs::path& dataDir, int drawEvery, std::string_view drawn) {
  constexpr std::array kReadings{20, 80, 150, 300};
  TimedGame game(dataDir);
  game.drawEvery = drawEvery;
  game.StartAtHome();
  double resident = 0;
  bool challengeNext = true;
  for (int won = 0; won < kReadings.back(); won += kLevelsInARow) {
    // The two modes take turns while the challenge is open: from level 10, and again from level 10
    // once the classic levels have started again from the first.
    const bool isOpen = game.Look().Button("challenege_btn") != nullptr;
    const bool isChallenge = isOpen && challengeNext;
    if (isOpen) challengeNext = !challengeNext;
    game.Time([&] { isChallenge ? WinChallengeGroup(game) : WinStage(game); });
    // Each reading is taken on the home screen, after a story or a prize.
    const int level = won + kLevelsInARow;
    if (std::ranges::find(kReadings, level) == kReadings.end()) continue;
    Report(fmt::format("Heap in use after {} levels{}", level, drawn), HeapMegabytesInUse(), "MB");
    if (level == kReadings.front()) resident = ResidentMegabytes();
  }
  Report(fmt::format("Resident growth from level {} to level {}{}", kReadings.front(),
                     kReadings.back(), drawn),
         ResidentMegabytes() - resident, "MB");
}

}  // namespace

void PrepareLaunch(const fs::path& dataDir) {
  Playground game(dataDir);
  game.onEngineStarted = Hush;
  game.Start();
}

void LaunchToLevel(const fs::path& dataDir) { PlayInWindow(dataDir, AnnounceLevel); }

void Idle(const fs::path& dataDir) { PlayInWindow(dataDir, WatchIdling, kRestingLevel); }

void IdleAtHome(const fs::path& dataDir) { PlayInWindow(dataDir, WatchHome, std::nullopt); }

void StoreLargePatch(const fs::path& dataDir) {
  Playground game(dataDir);
  game.onEngineStarted = Hush;
  game.options.device.remoteConfig = {{kRemotePatchKey, ManyEmptySections()}};
  game.Launch();
  const std::string last = fmt::format("s{:05}", kStoredSections - 1);
  game.player->WaitUntil("the stored patch", [&](const View&) { return HasPatch(last); });
}

void LaunchUntilPatched(const fs::path& dataDir) {
  PlayInWindow(dataDir, AnnouncePatch, std::nullopt, {{kRemotePatchKey, kNewPatch}});
}

void TimeFrames(const fs::path& dataDir) {
  TimedGame game(dataDir);
  game.StartChallenge(14, 4);
  game.Press("GetFreeByCountBtn");
  ReportBusy("14 spools in motion", game.Time([&] { Churn(game); }));
  game.drawEvery = 0;
  double undrawn = Percentile(game.Time([&] { Churn(game); }), 0.5);
  game.drawEvery = 1;
  game.Wait(2);
  game.Press("autosolve_btn");
  game.Press("claim_btn");
  game.Wait(3);
  VisitMenus(game);

  for (const bool drawn : {true, false}) {
    game.drawEvery = drawn;
    game.StartClassic(75, {{PlayerPrebs_ChallengeIndex, 14}});
    game.Press("later");
    game.Press("autosolve_btn");
    game.Press("autoSewingCount_btn");
    const auto sewing = game.Time(
        [&] { game.player->WaitUntil("the end", [](const View& v) { return !v.sewing; }); });
    game.Press("Next");
    game.Wait(1);
    const auto story = game.Time([&] { game.Wait(6), game.player->WatchStory(); });
    if (drawn) {
      ReportBusy("Auto-sewing 11 colours", sewing);
      ReportBusy("The full room in a story", story);
    } else {
      undrawn = std::max({undrawn, Percentile(sewing, 0.5), Percentile(story, 0.5)});
    }
    game.Press("Stage_btn");
    game.player->WaitUntil("the level", [](const View& view) { return !view.spools.empty(); });
  }

  const auto slowest =
      std::ranges::max_element(game.slowestFrames, {}, [](auto& entry) { return entry.second; });
  Report("Slowest frame (" + slowest->first + ")", slowest->second, "ms", kOpeningLimit);
  Report("A frame without drawing: the highest median of the three", undrawn, "ms", kUndrawnLimit);
}

// One frame in 60 is drawn: two seconds of play apart, the frames of a long run look alike.
void PlayLong(const fs::path& dataDir) { PlayLevels(dataDir, 60, ""); }

void PlayLongUndrawn(const fs::path& dataDir) { PlayLevels(dataDir, 0, ", drawing nothing"); }

}  // namespace benchmarks
