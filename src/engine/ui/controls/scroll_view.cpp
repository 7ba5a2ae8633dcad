#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/layout/canvas.h"

namespace engine {
namespace {

/// The share of its speed that a glide keeps after a second.
constexpr float kGlideRetention = 0.05f;
constexpr float kRestingSpeed = 8;
/// The weight of the latest frame in the speed that a release glides on with.
constexpr float kSpeedSmoothing = 0.6f;

}  // namespace

ScrollView& ScrollView::AddTo(GameObject& object) {
  RectTransform::Of(object).clipsChildren = true;
  GameObject& content = AddElement(
      object, "Content",
      {.anchorMin = anchor::kTopLeft, .anchorMax = anchor::kTopRight, .pivot = anchor::kTop});
  ScrollView& view = object.Add<ScrollView>();
  view.content_ = RectTransform::Of(content);
  return view;
}

GameObject& ScrollView::Content() const { return content_->Owner(); }

float ScrollView::Offset() const { return content_->AnchoredPosition().y; }

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  MoveTo(offset);
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
  if (!finger_) finger_ = data.pointerId;
}

void ScrollView::OnDrag(const PointerEventData& data) {
  if (finger_ == data.pointerId) draggedThisFrame_ += data.delta.y / Canvas::ScreenScale();
}

void ScrollView::OnEndDrag(const PointerEventData& data) {
  if (finger_ == data.pointerId) finger_.reset();
}

void ScrollView::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  float distance = std::exchange(draggedThisFrame_, 0);
  if (finger_) {
    if (seconds > 0) velocity_ = std::lerp(velocity_, distance / seconds, kSpeedSmoothing);
  } else {
    velocity_ *= std::abs(velocity_) < kRestingSpeed ? 0 : std::pow(kGlideRetention, seconds);
    distance += velocity_ * seconds;
  }
  // Even at rest: the content may have shrunk.
  MoveTo(Offset() + distance);
}

void ScrollView::MoveTo(float offset) {
  const float hidden = content_->Size().y - RectTransform::Of(Owner()).Size().y;
  content_->SetAnchoredPosition({0, std::clamp(offset, 0.0f, std::max(hidden, 0.0f))});
}

}  // namespace engine
