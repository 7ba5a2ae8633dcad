#include "engine/core/app.h"

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct AppData {
  Lifetime owner;
  Event<> stopping;
  std::atomic<bool> paused{false};
  std::atomic<bool> headless{true};
  // As on a phone, until the game asks for a rate of its own.
  int targetFrameRate = 30;
};

}  // namespace

const Lifetime& App::Owner() { return AppState<AppData>().owner; }
Event<>& App::Stopping() { return AppState<AppData>().stopping; }
bool App::IsPaused() { return AppState<AppData>().paused; }
void App::SetPaused(bool paused) { AppState<AppData>().paused = paused; }
bool App::IsHeadless() { return AppState<AppData>().headless; }
void App::SetHeadless(bool headless) { AppState<AppData>().headless = headless; }
int App::TargetFrameRate() { return AppState<AppData>().targetFrameRate; }
void App::SetTargetFrameRate(int framesPerSecond) {
  AppState<AppData>().targetFrameRate = framesPerSecond;
}

}  // namespace engine
