#include "content/room/behaviours/speech_layout.h"

#include "engine/core/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace content {

using namespace engine;

namespace {

constexpr float kBubbleMargin = 16;

Vec2 HalfCanvas() { return Screen::Size() / Canvas::ScreenScale() / 2.0f; }

void PlaceAtX(GameObject& object, float x) {
  object.SetLocalPosition({x, object.LocalPosition().y, 0});
}

}  // namespace

void SpeakerAnchor::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 half = HalfCanvas();
  const Vec2 onScreen = camera->WorldToScreenPoint(speaker->Position());
  const Vec2 place = onScreen / Canvas::ScreenScale() - half;
  Owner().SetLocalPosition({glm::clamp(place, margin - half, half - Vec2(margin, topMargin)), 0});
}

void BubbleSlider::OnLateUpdate() {
  const float slack = HalfCanvas().x - RectTransform::Of(*bubble).Size().x / 2 - kBubbleMargin;
  const float tip = Owner().LocalPosition().x;
  const float shift = glm::clamp(tip, -slack, slack) - tip;
  PlaceAtX(*bubble, shift);
  PlaceAtX(*tail, -shift);
}

}  // namespace content
