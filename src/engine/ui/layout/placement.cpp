/*
 * Walks a canvas's objects, parent before children, and hands each to a visitor with its
 * Placement. The Placement goes down by value, so an object starts from the matrix, clip and tint
 * of its ancestors and siblings can't disturb each other. VisitElements seeds the walk from the
 * canvas's projection, and does nothing if there is none.
 */
#include "engine/ui/layout/placement.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

/// A world canvas's scale varies freely. Its pictures are made at only so many sizes to a doubling.
constexpr float kDetailsPerOctave = 4;
constexpr float kMinDetail = 0.25f;
constexpr float kMaxDetail = 8;

float WorldDetail(Vec2 scale) {
  const float wanted = std::clamp(std::max(scale.x, scale.y), kMinDetail, kMaxDetail);
  // Rounds up to the next quarter of a doubling: for 1.1, log2 is 0.14, times 4 is 0.55, which
  // rounds up to 1 and gives 2^0.25 = 1.19.
  return std::exp2(std::ceil(std::log2(wanted) * kDetailsPerOctave) / kDetailsPerOctave);
}

Rect Overlap(const Rect& a, const Rect& b) {
  // Rectangles that don't meet give a negative size, which IsVisible relies on to reject them.
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The object's local transform, seen from the front.
glm::mat3 Flattened(const GameObject& object) {
  const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
  const Vec3 scale = object.LocalScale();
  return {Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0),
          Vec3(Vec2(object.Origin() + object.LocalPosition()), 1)};
}

void Visit(GameObject& object, Placement placement, const PlacementVisitor& visit) {
  if (const RectTransform* rect = object.Get<RectTransform>()) {
    placement.rect = rect->LocalRect();
    const Vec4 tint = placement.tint.ToVec4() * rect->tint.ToVec4();
    placement.tint = {tint.r, tint.g, tint.b, tint.a};
    // Needs the rect set above. It comes before the visit, so the object itself is clipped too.
    if (rect->clipsChildren) placement.clip = Overlap(placement.clip, placement.ScreenRect());
  }
  visit(object, placement);
  for (const auto& child : object.Children()) {
    // A nested canvas is left out with everything below it.
    if (!child->ActiveInHierarchy() || child->Get<Canvas>()) continue;
    Placement inner = placement;
    inner.toScreen *= Flattened(*child);
    Visit(*child, inner, visit);
  }
}

}  // namespace

Rect Placement::ScreenRect() const {
  const Vec2 center = ToScreen(rect.Center());
  const Vec2 half = rect.Size() / 2.0f;
  // Adds the extents of both turned half-axes: a 100 by 40 element turned by 90 degrees reaches 20
  // across and 50 up.
  const Vec2 reach = glm::abs(Vec2(toScreen[0]) * half.x) + glm::abs(Vec2(toScreen[1]) * half.y);
  return {center - reach, center + reach};
}

Rect Placement::VisibleRect() const { return Overlap(ScreenRect(), clip); }

bool Placement::Contains(Vec2 screenPoint) const {
  // An object scaled to zero has no inverse, so this must be tested first.
  return clip.Contains(screenPoint) && glm::determinant(toScreen) != 0 &&
         rect.Contains(glm::inverse(toScreen) * Vec3(screenPoint, 1));
}

bool Placement::IsVisible() const {
  const Vec2 size = VisibleRect().Size();
  return tint.a > 0 && size.x > 0 && size.y > 0;
}

void VisitElements(const Canvas& canvas, const PlacementVisitor& visit) {
  const std::optional<Canvas::Projection> view = canvas.Project();
  if (!view) return;
  Visit(canvas.Owner(),
        {.toScreen = {{view->scale.x, 0, 0}, {0, view->scale.y, 0}, Vec3(view->center, 1)},
         .clip = {Vec2(0), Screen::Size()},
         .detail = canvas.IsInWorld() ? WorldDetail(view->scale) : view->scale.x},
        visit);
}

}  // namespace engine
