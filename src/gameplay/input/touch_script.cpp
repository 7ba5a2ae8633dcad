/*
 * Turns the pointer callbacks of the UI into events that gameplay subscribes to, raising the plain
 * event before the one that carries the data. Each drag movement is also compared with eight
 * directions, and the first that fits is taken as a swipe. If none fits, a pinch is passed on as a
 * zoom.
 */
#include "gameplay/input/touch_script.h"

#include "engine/core/debug.h"
#include "engine/physics/physics.h"
#include "gameplay/input/pinch.h"

namespace game {
namespace {

using namespace engine;
using Directions = TouchScript::GetCardinalDirections;

/// The cosine of about 25 degrees.
constexpr float kSwipeThreshold = 0.906f;
constexpr float kNoMovement = 0.00001f;

struct Swipe {
  Vec2 direction;
  const char* name;
  /// None for the diagonals.
  TouchScript::TouchEvent TouchScript::* event = nullptr;
};

// The straight directions must come first. The diagonals aren't of unit length, so a movement
// straight to the right also scores 1 against UpRight, above the threshold. A movement of (10, 6)
// scores 0.86 against Right and 1.37 against UpRight, so it is a diagonal.
constexpr Swipe kSwipes[] = {
    {Directions::Up, "Up!", &TouchScript::OnUpSwipe},
    {Directions::Down, "Down!", &TouchScript::OnDownSwipe},
    {Directions::Left, "Left", &TouchScript::OnLeftSwipe},
    {Directions::Right, "Right", &TouchScript::OnRightSwipe},
    {Directions::UpRight, "UpRight"},
    {Directions::UpLeft, "UpLeft"},
    {Directions::DownLeft, "DownLeft"},
    {Directions::DownRight, "DownRight"},
};

}  // namespace

void TouchScript::OnPointerClick(const PointerEventData& data) {
  Trace("Pointer Click");
  OnClick.Raise();
  OnClick_eventData.Raise(data);
}

void TouchScript::OnPointerDown(const PointerEventData& data) {
  Trace("Pointer Down");
  // Colliders are told from here, so that a press on a popup doesn't reach what lies behind it.
  Physics::DispatchPointerDown();
  OnMouseDown.Raise();
  OnMouseDown_eventData.Raise(data);
}

void TouchScript::OnPointerUp(const PointerEventData& data) {
  Trace("Pointer Up");
  OnMouseUp.Raise();
  OnMouseUp_eventData.Raise(data);
}

void TouchScript::OnBeginDrag(const PointerEventData& data) { _firstPressPos = data.position; }

void TouchScript::OnDrag(const PointerEventData& data) {
  Trace("Drag");
  OnDragStart.Raise();
  OnDragStart_eventData.Raise(data);
  DetectSwipe(data.position);
}

void TouchScript::DetectSwipe(Vec2 position) {
  _secondPressPos = position;
  // The start moves along with the pointer, so a swipe is judged by the latest movement and not by
  // the whole drag.
  const Vec2 movement = _secondPressPos - std::exchange(_firstPressPos, position);
  // Normalizing a zero vector would divide by zero. A zero swipe scores 0 against each direction
  // and so matches none.
  _currentSwipe = glm::length(movement) > kNoMovement ? glm::normalize(movement) : Vec2(0);

  for (const Swipe& swipe : kSwipes) {
    if (glm::dot(_currentSwipe, swipe.direction) <= kSwipeThreshold) continue;
    Trace(swipe.name);
    if (swipe.event) (this->*swipe.event).Raise();
    return;
  }
  if (const auto pinch = PinchThisFrame()) ZoomDetected(*pinch);
}

void TouchScript::Trace(const char* callback) const {
  if (debugEnable) Debug::Log(callback);
}

}  // namespace game
