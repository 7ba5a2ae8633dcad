#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout/canvas.h"

namespace engine {

/// Where an element is on the screen at this moment. Screen points are pixels from the bottom left.
struct Placement {
  /// Takes the element's own space to the screen.
  glm::mat3 toScreen{1};
  Rect rect;
  /// The part of the screen outside which it is cut off.
  Rect clip;
  Color tint;
  /// The pixels to a unit that its pictures are made at. On a screen canvas it leaves the objects'
  /// scales out, so that a pop or a pulse rasterises nothing anew.
  float detail = 1;

  Vec2 ToScreen(Vec2 local) const { return toScreen * Vec3(local, 1); }
  /// The box around its rectangle on the screen, before clipping.
  Rect ScreenRect() const;
  /// The same, after clipping.
  Rect VisibleRect() const;
  bool Contains(Vec2 screenPoint) const;
  /// Whether any of it is left after clipping, scaling and fading.
  bool IsVisible() const;
};

using PlacementVisitor = std::function<void(GameObject&, const Placement&)>;

/// Visits the canvas's active objects in drawing order. The visitor must not change the scene.
void VisitElements(const Canvas& canvas, const PlacementVisitor& visit);

}  // namespace engine
