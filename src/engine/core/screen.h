#pragma once

#include "engine/core/math.h"

namespace engine {

/// The surface that the app draws on, in pixels. Positions count from its bottom left.
class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }

  /// For the host.
  static void SetSize(int width, int height);
};

}  // namespace engine
