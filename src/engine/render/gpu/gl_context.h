#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// The machine offers no OpenGL ES 3.0. The message is one line that a player can act on.
class NoGlError : public std::runtime_error {
 public:
  explicit NoGlError(const std::string& reason)
      : std::runtime_error("no usable OpenGL ES 3.0: " + reason) {}
};

/// An OpenGL ES 3.0 context, current on the thread that made it.
class GlContext {
 public:
  /// Call before creating a window that is to get a context. The window needs neither depth nor
  /// multisampling: scenes are drawn in a buffer of the engine's own.
  static void PrepareWindowFormat();

  /// A context that draws into the window, or with no display at all when there is none.
  /// Throws NoGlError.
  explicit GlContext(SDL_Window* window = nullptr);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

 private:
  void OpenHiddenWindow();
  void CloseHiddenWindow();

  SDL_Window* hiddenWindow_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
