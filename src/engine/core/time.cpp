/*
 * Keeps one set of clock values in the app state and moves them forward once per Advance call.
 * Readers on any thread load them without a lock. Each value is atomic by itself, not the set as a
 * whole, so another thread that reads during Advance may see the new delta beside the old total.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/app_state.h"

namespace engine {
namespace {

using std::chrono::system_clock;

constexpr float kLongestFrame = 1.0f / 3;

struct Clocks {
  std::atomic<float> delta{0};
  std::atomic<float> unscaledDelta{0};
  std::atomic<float> scale{1};
  std::atomic<double> now{0};
  std::atomic<double> unscaledNow{0};
  std::atomic<std::int64_t> frame{0};
  const system_clock::time_point launch = system_clock::now();
};

}  // namespace

float Time::Delta() { return AppState<Clocks>().delta; }
float Time::UnscaledDelta() { return AppState<Clocks>().unscaledDelta; }
double Time::Now() { return AppState<Clocks>().now; }
double Time::UnscaledNow() { return AppState<Clocks>().unscaledNow; }
std::int64_t Time::FrameCount() { return AppState<Clocks>().frame; }
float Time::Scale() { return AppState<Clocks>().scale; }
void Time::SetScale(float scale) { AppState<Clocks>().scale = scale; }

system_clock::time_point Time::WallClock() {
  if (!App::IsHeadless()) return system_clock::now();
  const std::chrono::duration<double> elapsed(UnscaledNow());
  return AppState<Clocks>().launch + std::chrono::duration_cast<system_clock::duration>(elapsed);
}

void Time::Advance(float seconds) {
  Clocks& clocks = AppState<Clocks>();
  clocks.unscaledDelta = seconds;
  // The limit applies before the scale: a 2 second hitch at scale 0.5 gives about 0.167 seconds of
  // game time, while the unscaled clock still gains the full 2.
  clocks.delta = std::min(seconds, kLongestFrame) * clocks.scale;
  clocks.unscaledNow += seconds;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

}  // namespace engine
