/*
 * Gathers finger and keyboard reports between frames and turns them into a state that holds still
 * during a frame. PlaceFinger, LiftFinger and Type only queue; BeginFrame ages the touches,
 * applies queued changes in order and hands over the typed text. The getters read what the last
 * BeginFrame left.
 */
#include "engine/core/input.h"

#include <deque>
#include <optional>
#include <utility>

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct FingerChange {
  int fingerId;
  /// None when the finger was lifted.
  std::optional<Vec2> position;
};

struct InputState {
  std::deque<FingerChange> changes;
  std::vector<Touch> touches;
  Vec2 pointer{0};
  std::string typing;
  std::string typed;
};

/// False when the change has to wait for the next frame.
bool Apply(const FingerChange& change, std::vector<Touch>& touches) {
  const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (change.position) touches.push_back({change.fingerId, TouchPhase::Began, *change.position});
    // Lifting a finger that isn't listed counts as applied; otherwise it would block the queue for
    // good.
    return true;
  }
  // A touch that has just begun or ended takes no further change, so its phase shows for a whole
  // frame. Down, move and up queued together give Began now, and in the next frame Ended, with the
  // move in its delta.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  if (!change.position) {
    touch->phase = TouchPhase::Ended;
  } else if (*change.position != touch->position) {
    touch->phase = TouchPhase::Moved;
    // Several moves in one frame add up: x from 10 to 14 to 15 leaves a delta of 5.
    touch->delta += *change.position - touch->position;
    touch->position = *change.position;
  }
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return AppState<InputState>().touches; }
Vec2 Input::PointerPosition() { return AppState<InputState>().pointer; }
const std::string& Input::TypedText() { return AppState<InputState>().typed; }

bool Input::PointerPressed() { return TouchCount() > 0 && Touches()[0].phase == TouchPhase::Began; }
bool Input::PointerHeld() { return TouchCount() > 0 && Touches()[0].phase != TouchPhase::Ended; }

void Input::PlaceFinger(int fingerId, Vec2 position) {
  AppState<InputState>().changes.push_back({fingerId, position});
}

void Input::LiftFinger(int fingerId) { AppState<InputState>().changes.push_back({fingerId, {}}); }

void Input::Type(std::string_view text) { AppState<InputState>().typing += text; }

void Input::BeginFrame() {
  InputState& state = AppState<InputState>();
  // Done before the queue is read, so the same finger can come down again in this frame as a new
  // touch.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  // Stops at the first change that must wait, even if later ones are for other fingers, which
  // keeps the order among fingers.
  while (!state.changes.empty() && Apply(state.changes.front(), state.touches)) {
    state.changes.pop_front();
  }
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
  state.typed = std::exchange(state.typing, {});
}

}  // namespace engine
