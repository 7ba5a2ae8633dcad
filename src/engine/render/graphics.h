#pragma once

#include <filesystem>

#include "engine/core/event.h"
#include "engine/core/fingerprint.h"
#include "engine/render/materials/bitmap.h"
#include "engine/render/view/camera.h"

namespace engine {

/// Draws frames. Main thread only. Whatever draws throws NoGlError on a machine without GL.
class Graphics {
 public:
  /// Draws the main camera's scene and the overlays into the window, or offscreen when there is
  /// none. The caller swaps the window's buffers.
  static void DrawFrame();
  /// Draws the frame as DrawFrame does, unless it would look exactly as the last one that this
  /// drew, which the window then still shows. True when it drew.
  static bool DrawFrameIfChanged();
  /// The window has lost its picture, or was shown another: the next frame is drawn whatever.
  static void ForgetShownFrame();
  /// Draws the frame and returns its pixels.
  static Bitmap Capture();
  /// Draws the frame into a PNG file. Throws std::runtime_error when it cannot be written.
  static void CaptureToPng(const std::filesystem::path& file);
  /// Draws a camera's scene into its target texture now.
  static void Render(const Camera& camera);
  /// Returns once the GPU has done all that it was given, so that a frame can be timed.
  static void Finish();

  /// Raised before anything is drawn, whenever a frame may be: what draws in the overlay gathers
  /// it here, and adds to the fingerprint all that its drawing will read. Frames with the same
  /// fingerprint look alike.
  static Event<Fingerprint&>& OnPrepare();
  /// Raised with the screen's size once the scene is drawn: the UI draws here. The target is bound
  /// and has neither depth, stencil nor multisampling. Blending is Blend::Premultiplied; culling
  /// and the depth and scissor tests are off. Handlers may leave any GL state behind.
  static Event<Pixels>& OnOverlay();
};

}  // namespace engine
