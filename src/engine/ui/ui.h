#pragma once

#include "engine/render/materials/bitmap.h"

namespace engine {

/// The UI's steps in a frame. Main thread only.
class Ui {
 public:
  /// Fits the canvases to the screen and delivers the frame's touches.
  static void ProcessInput();
  /// Draws every canvas into the current target.
  static void Draw(Pixels screenSize);
};

}  // namespace engine
