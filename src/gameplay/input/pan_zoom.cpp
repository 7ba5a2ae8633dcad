/*
 * Follows a two-finger pinch with the camera's field of view, and while the fingers move apart
 * also shifts the camera.
 */
#include "gameplay/input/pan_zoom.h"

#include "engine/core/time.h"
#include "gameplay/input/pinch.h"
#include "gameplay/input/touch_script.h"

namespace game {

using namespace engine;

void PanZoom::OnStart() {
  TouchScript::Instance().OnMouseDown.Add(*this, &PanZoom::nMouseDown);
  initPos = _cam->Owner().Position();
}

void PanZoom::nMouseDown() {
  if (const auto pinch = PinchThisFrame()) zoom(*pinch * ZoomSpeed);
}

void PanZoom::zoom(float increment) {
  if (increment >= 0) {
    const Vec2 pointer = _cam->ScreenToViewportPoint(Input::PointerPosition());
    _cam->Owner().Translate({pointer * Time::Delta() * moveSpeed, 0});
  }
  // With a ZoomSpeed of 1, fingers parting by 200 pixels take 30 degrees to 28.
  _cam->fieldOfView = std::clamp(_cam->fieldOfView - increment, zoomOutMin, zoomOutMax);
}

}  // namespace game
