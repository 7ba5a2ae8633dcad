#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Points of a rectangle, as fractions of it from its bottom left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where an element lies in its parent's rectangle, in reference pixels with y up.
struct Area {
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  /// The point of the element that `position` places, and that it scales and turns about.
  Vec2 pivot = anchor::kCenter;
  Vec2 position{0};
  /// The size, less the distance between the anchors.
  Vec2 sizeDelta{0};

  /// A fixed size, with its centre at `position` from an anchor of the parent.
  static Area At(Vec2 anchor, Vec2 position, Vec2 size);
  static Area Centered(Vec2 position, Vec2 size) { return At(anchor::kCenter, position, size); }
  /// The whole parent, less a margin.
  static Area Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  static Area Fill(float left, float top, float right, float bottom);
};

/// Gives an object a rectangle inside its parent's. The object's local position is its offset from
/// its anchor, so ordinary move and scale tweens work on it. An object without one shares its
/// parent's rectangle.
class RectTransform : public Component {
 public:
  /// The object's own, added if it has none, filling the parent.
  static RectTransform& Of(GameObject& object);

  /// Multiplies the colour of everything drawn on this object and below it.
  Color tint;
  /// Nothing on it or below it is drawn or touched outside its rectangle.
  bool clipsChildren = false;
  /// Meant to lie across the edge of the panel beneath, as a close button on its corner does: the
  /// layout check lets it, and what is on it, stick out of that panel.
  bool crossesEdge = false;

  /// Sets anchors, pivot, position and size at once.
  void SetArea(const Area& area);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  /// The rectangle in the object's own space, whose origin is the pivot.
  const Rect& LocalRect() const { return rect_; }

 protected:
  void OnWake() override { Arrange(); }
  void OnParentChanged() override { Arrange(); }

 private:
  /// Works out this rectangle and all below it.
  void Arrange();
  static void ArrangeChildren(GameObject& object, const Rect& rect);
  void ArrangeIn(const Rect& parent);
  Rect ParentRect() const;

  friend class Canvas;

  /// A canvas's rectangle depends on nothing above it.
  bool isRoot_ = false;
  Vec2 anchorMin_{0};
  Vec2 anchorMax_{1};
  Vec2 pivot_ = anchor::kCenter;
  Vec2 sizeDelta_{0};
  Rect rect_;
};

/// Adds a child with a rectangle. Later children are drawn over earlier ones.
GameObject& AddElement(GameObject& parent, std::string name, const Area& area = Area::Fill());

}  // namespace engine
