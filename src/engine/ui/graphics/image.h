#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/sprites/sprite.h"

namespace engine {

/// Left to right, bottom to top, or clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite tinted by `color`, or a plain rectangle of that colour when it has none.
class Image : public Graphic {
 public:
  Sprite sprite;
  /// Keeps an unsliced sprite's proportions, centred in the rectangle.
  bool preserveAspect = true;
  /// Draws only the sprite's outline, filled with `color`.
  bool silhouette = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// How much of it shows, from 0 to 1.
  float fillAmount = 1;

  void Paint(Painter& painter, const Placement& placement) const override;
};

}  // namespace engine
