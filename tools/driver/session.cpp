/*
 * Runs the game frame by frame on demand. Tap, Touch and Type set the input and then go through
 * RunFrames, so the game has seen it when they return. Exceptions arrive by the log and wait in a
 * list under a mutex until TakeErrors empties it.
 */
#include "driver/session.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/render/graphics.h"

namespace driver {

using namespace engine;

Session::Session(const app::Options& options, const Action& onEngineStarted)
    : game_(options, [&] {
        // Listening starts before the caller's hook, so exceptions logged there are kept too.
        ListenForErrors();
        if (onEngineStarted) onEngineStarted();
      }) {}

void Session::ListenForErrors() {
  Debug::Logged().Add(lifetime_, [this](const LogEntry& entry) {
    const std::scoped_lock lock(mutex_);
    if (entry.level == LogLevel::Exception) errors_.push_back(entry.message);
  });
}

void Session::RunFrames(long count) {
  for (long i = 0; i < count; ++i) {
    Phone().WaitUntilIdle();
    runFrame ? runFrame(game_.Engine()) : game_.Engine().RunFrame(kFrame);
  }
  Phone().WaitUntilIdle();
}

void Session::Wait(double seconds) {
  constexpr double kSlack = 1e-3;
  // Rounds up: 0.25 s is 7.5 frames, so 8 run. The slack is in frames, and keeps 3.0005 at 3.
  RunFrames(static_cast<long>(std::ceil(seconds / kFrame - kSlack)));
}

void Session::Tap(Point at) {
  Touch({at});
  Touch({});
}

void Session::Touch(const std::vector<Point>& fingers) {
  // Runs on to the old count if that is larger: from three fingers to one, id 0 is placed while 1
  // and 2 are lifted.
  for (size_t id = 0; id < std::max(fingers.size(), fingersDown_); ++id) {
    if (id < fingers.size()) {
      Input::PlaceFinger(static_cast<int>(id), {fingers[id].x, Screen::Size().y - fingers[id].y});
    } else {
      Input::LiftFinger(static_cast<int>(id));
    }
  }
  fingersDown_ = fingers.size();
  RunFrames();
}

void Session::Type(std::string_view text) {
  Input::Type(text);
  RunFrames();
}

void Session::SetPaused(bool paused) {
  game_.Engine().SetPaused(paused);
  Phone().WaitUntilIdle();
}

void Session::Shot(const std::filesystem::path& file) { Graphics::CaptureToPng(file); }

std::vector<std::string> Session::TakeErrors() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(errors_, {});
}

}  // namespace driver
