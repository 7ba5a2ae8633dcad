/*
 * Counts the time since the last touch and, when it passes the limit, switches the looping
 * directors to hold at their end. What was switched is noted in stilled_, so that a touch can undo
 * just that.
 */
#include "content/room/behaviours/resting_room.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace content {

using namespace engine;

bool RestingRoom::IsResting() const {
  if (untouched_ < kRestAfterSeconds) return false;
  // A director that is gone or has stopped counts as at rest, and so does an empty list.
  return std::ranges::all_of(stilled_, [](const Stilled& still) {
    const Director* director = still.director.Get();
    return !director || !director->IsPlaying() ||
           director->Time() >= director->Duration() - Time::kTolerance;
  });
}

void RestingRoom::OnUpdate() {
  if (Input::TouchCount() > 0) {
    untouched_ = 0;
    Wake();
    return;
  }
  const bool wasAwake = untouched_ < kRestAfterSeconds;
  untouched_ += Time::UnscaledDelta();
  // Runs only in the frame that crosses the limit, say from 19.99 to 20.01, so no director is
  // noted twice.
  if (wasAwake && untouched_ >= kRestAfterSeconds) Still();
}

void RestingRoom::Still() {
  for (const auto& component : Owner().Components()) {
    auto* director = dynamic_cast<Director*>(component.get());
    if (!director || director->wrapMode != WrapMode::Loop || !director->IsPlaying()) continue;
    director->wrapMode = WrapMode::Hold;
    // The timeline is kept so that Wake can tell whether the director still has the same one.
    stilled_.push_back({*director, director->Timeline()});
  }
}

void RestingRoom::Wake() {
  for (const Stilled& still : stilled_) {
    // Whatever has since been given something else to play is left to it.
    Director* director = still.director.Get();
    if (director && director->Timeline() == still.timeline &&
        director->wrapMode == WrapMode::Hold) {
      director->wrapMode = WrapMode::Loop;
    }
  }
  stilled_.clear();
}

}  // namespace content
