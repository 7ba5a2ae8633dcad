#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
struct Placement;

/// Something drawn in its object's rectangle while it is enabled. An object has at most one.
class Graphic : public Component {
 public:
  Color color;
  /// Stops touches in its rectangle, even where it is transparent.
  bool raycastTarget = false;

  virtual void Paint(Painter& painter, const Placement& placement) const = 0;
};

}  // namespace engine
