/*
 * Places a speech bubble in canvas units counted from the screen's middle. SpeakerAnchor projects
 * the speaker onto the canvas, and BubbleLayout arranges bubble and tail around its own object's
 * position.
 */
#include "content/room/behaviours/speech_layout.h"

#include "engine/core/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace content {

using namespace engine;

namespace {

constexpr float kBubbleMargin = 16;
/// From the bubble's edge to the tail's tip, and to its centre.
constexpr float kTailLength = 24;
constexpr float kTailOffset = 11;

Vec2 HalfCanvas() { return Screen::Size() / Canvas::ScreenScale() / 2.0f; }

}  // namespace

void SpeakerAnchor::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 half = HalfCanvas();
  const Vec2 onScreen = camera->WorldToScreenPoint(speaker->Position());
  // On a screen 800 pixels wide at scale 2, pixel 800 becomes 400 - 200 = 200; a margin of 20 then
  // holds it at 180.
  const Vec2 place = onScreen / Canvas::ScreenScale() - half;
  Owner().SetLocalPosition({glm::clamp(place, margin - half, half - margin), 0});
}

void BubbleLayout::OnLateUpdate() {
  const Vec2 tip = Owner().LocalPosition();
  const Vec2 halfSize = RectTransform::Of(*bubble).Size() / 2.0f;
  const float slack = HalfCanvas().x - halfSize.x - kBubbleMargin;
  // With half widths of 200 and 120, slack is 64, so a tip at 100 shifts the bubble by -36 and the
  // tail back by 36.
  const float shift = glm::clamp(tip.x, -slack, slack) - tip.x;
  const float side = tip.y < 0 ? -1 : 1;
  bubble->SetLocalPosition({shift, side * (halfSize.y + kTailLength), 0});
  // The tail is anchored to the bubble's bottom edge.
  tail->SetLocalPosition({-shift, halfSize.y - side * (halfSize.y + kTailOffset), 0});
  // Under a low tip the bubble hangs below, so its tail sits above the top edge, turned over.
  tail->SetLocalScale({1, side, 1});
}

}  // namespace content
