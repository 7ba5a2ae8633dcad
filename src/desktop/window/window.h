#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/render/gpu/gl_context.h"

namespace desktop {

/// The phone-shaped window, and the real clock. Make it before the engine, so that the GL context
/// outlives all that was drawn with it.
class Window {
 public:
  /// Throws when there is no display or no usable GL.
  Window(const char* title, int width, int height);

  /// Runs frames at the app's rate until the window is closed. While it is minimised the app is in
  /// the background, and nothing runs. A frame that looks as the one before is not drawn.
  void Run(engine::Engine& engine);
  /// Draws and shows the current frame, whether or not it has changed.
  void Draw();

 private:
  struct Video {
    Video();
    ~Video();
  };

  /// False when the player has closed the window.
  bool HandleEvents(engine::Engine& engine);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  engine::GlContext context_;
};

}  // namespace desktop
