#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The area that every screen canvas holds whole, whatever the window's shape.
inline constexpr Vec2 kReferenceSize{540, 960};
/// A screen canvas is this tall in world units.
inline constexpr float kCanvasWorldHeight = 10;

/// Sort orders that the layers agree on. Higher ones are drawn later and touched first.
namespace canvas_order {
inline constexpr int kBehindWorld = -200;
inline constexpr int kWorld = -100;
inline constexpr int kScreen = 0;
inline constexpr int kModal = 1000;
inline constexpr int kOverlay = 2000;
}  // namespace canvas_order

/// The root of a tree of UI elements, which are measured in reference pixels. All canvases are
/// drawn over the 3D scene. They do not nest.
class Canvas : public Component {
 public:
  /// Makes the object a canvas that covers the screen and scales with it.
  static Canvas& AddToScreen(GameObject& object, int sortOrder = canvas_order::kScreen);
  /// Makes the object a canvas of `size` that is centred on its place in the world and faces the
  /// main camera. A pixel is `unitsPerPixel` long, times the object's scale, which stays the
  /// caller's to set and tween. Only the canvas object's position is in world units.
  static Canvas& AddToWorld(GameObject& object, Vec2 size, float unitsPerPixel);

  /// The active, enabled canvases in drawing order.
  static std::vector<Canvas*> All();
  /// Screen pixels to a reference pixel of a screen canvas.
  static float ScreenScale();

  int sortOrder = canvas_order::kScreen;
  /// Belongs to the device, not the game: it takes touches whatever the event system says.
  bool ignoresEventSystem = false;

  bool IsInWorld() const { return unitsPerPixel_ > 0; }

  struct Projection {
    /// The canvas's centre, in pixels from the bottom left of the screen.
    Vec2 center;
    /// Screen pixels to a canvas pixel.
    Vec2 scale;
  };
  /// Where it is on the screen; nothing when the camera cannot see it.
  std::optional<Projection> Project() const;

  /// Fits a screen canvas to the window, if that has changed.
  void FitToScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resize(Vec2 size);

  float unitsPerPixel_ = 0;
  Vec2 fittedTo_{0};
};

}  // namespace engine
