#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much ink covers each pixel of a line of text, top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  /// Where the baseline starts, in pixels from the top left.
  int penX = 0;
  int penY = 0;
  std::vector<std::uint8_t> ink;

  static Coverage Blank(int width, int height, int penX, int penY);

  /// Zero outside the picture.
  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : ink[y * width + x];
  }
  /// Darkens a pixel to at least `amount`. Pixels outside the picture are ignored.
  void Stamp(int x, int y, int amount);
};

/// The same shape grown by `radius` pixels all round, on a picture large enough to hold it.
Coverage Outlined(const Coverage& shape, float radius);

/// The same shape with strokes heavier by `weight`, which is at most one pixel.
Coverage Emboldened(const Coverage& shape, float weight);

}  // namespace engine
