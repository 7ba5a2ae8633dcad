#pragma once

namespace engine {

/// The UI's steps in a frame. Main thread only.
class Ui {
 public:
  /// From now on every frame that is drawn gets the canvases over it.
  static void Start();
  /// Fits the canvases to the screen and delivers the frame's touches.
  static void ProcessInput();
};

}  // namespace engine
