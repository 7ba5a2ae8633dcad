/*
 * Resolves anchors into rectangles from the top down. Arrange finds the rectangle above, ArrangeIn
 * works out this one, moves the object's origin to its anchor and passes the result to the
 * children, so any change of size lays out the whole subtree again. Moving an element changes its
 * local position alone and needs no new layout.
 */
#include "engine/ui/layout/rect_transform.h"

namespace engine {

Area Area::At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .sizeDelta = size};
}

Area Area::Fill(float left, float top, float right, float bottom) {
  // With margins of 10 left and 30 right in a parent 200 wide, the size is 200 - 40 = 160 and the
  // centre shifts by -10, so it spans 10 to 170.
  return {.anchorMin = anchor::kBottomLeft,
          .anchorMax = anchor::kTopRight,
          .position = Vec2(left - right, bottom - top) / 2.0f,
          .sizeDelta = -Vec2(left + right, top + bottom)};
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* existing = object.Get<RectTransform>()) return *existing;
  RectTransform& added = object.Add<RectTransform>();
  added.Arrange();
  return added;
}

void RectTransform::SetArea(const Area& area) {
  anchorMin_ = area.anchorMin;
  anchorMax_ = area.anchorMax;
  pivot_ = area.pivot;
  sizeDelta_ = area.sizeDelta;
  SetAnchoredPosition(area.position);
  Arrange();
}

Vec2 RectTransform::AnchoredPosition() const { return Owner().LocalPosition(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Owner().SetLocalPosition(Vec3(position, Owner().LocalPosition().z));
}

void RectTransform::SetSize(Vec2 size) {
  // Solves ArrangeIn's size formula for sizeDelta_, so the size asked for holds until the parent's
  // changes.
  sizeDelta_ = size - ParentRect().Size() * (anchorMax_ - anchorMin_);
  Arrange();
}

void RectTransform::Arrange() { ArrangeIn(ParentRect()); }

void RectTransform::ArrangeIn(const Rect& parent) {
  const Vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Puts the pivot at zero: a width of 100 with a pivot of 0.25 spans -25 to 75.
  rect_ = {-size * pivot_, size * (1.0f - pivot_)};
  const Vec2 anchor = glm::mix(anchorMin_, anchorMax_, pivot_);
  Owner().SetOrigin(Vec3(parent.min + parent.Size() * anchor, 0));
  ArrangeChildren(Owner(), rect_);
}

// Passes the same rectangle through objects that have none, and stops at nested roots.
void RectTransform::ArrangeChildren(GameObject& object, const Rect& rect) {
  for (const auto& child : object.Children()) {
    RectTransform* childRect = child->Get<RectTransform>();
    if (!childRect) {
      ArrangeChildren(*child, rect);
    } else if (!childRect->isRoot_) {
      childRect->ArrangeIn(rect);
    }
  }
}

Rect RectTransform::ParentRect() const {
  // With an empty parent rectangle the size is sizeDelta_ alone.
  if (isRoot_ || !Owner().Parent()) return {};
  const RectTransform* parent = Owner().Parent()->GetInParent<RectTransform>();
  return parent ? parent->rect_ : Rect{};
}

GameObject& AddElement(GameObject& parent, std::string name, const Area& area) {
  GameObject& element = parent.AddChild(std::move(name));
  element.Add<RectTransform>().SetArea(area);
  return element;
}

}  // namespace engine
