/*
 * Thickens shapes made of coverage bytes, from 0 for blank to 255 for solid. Both functions leave
 * their input alone and write to a new, larger picture through Stamp, which keeps the darkest
 * value, so overlapping marks don't add up and their order doesn't matter.
 */
#include "engine/ui/type/coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSolid = 255;

// Pixels beyond the picture read as zero, so ink on its border counts as rim.
bool IsInterior(const Coverage& shape, int x, int y) {
  return std::min({shape.At(x, y), shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1),
                   shape.At(x, y + 1)}) == kSolid;
}

/// One pixel of a round brush, and what it adds to the ink of the pixel under the brush's centre.
struct Bristle {
  int x;
  int y;
  int gain;
};

std::vector<Bristle> RoundBrush(float radius, int reach) {
  std::vector<Bristle> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // For a radius of 2, the offset (1, 2) lies 2.24 away and gains -60, so a solid pixel leaves
      // 195 there. A gain of -255 or less could leave nothing.
      const int gain = static_cast<int>((radius - std::hypot(x, y)) * kSolid);
      if (gain > -kSolid) brush.push_back({x, y, gain});
    }
  }
  return brush;
}

}  // namespace

Coverage Coverage::Blank(int width, int height, int penX, int penY) {
  return {width, height, penX, penY, std::vector<std::uint8_t>(width * height)};
}

void Coverage::Stamp(int x, int y, int amount) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t& pixel = ink[y * width + x];
  // An amount of zero or less never exceeds the pixel, so negative sums need no test by the
  // caller.
  if (amount > pixel) pixel = amount > kSolid ? kSolid : amount;
}

Coverage Outlined(const Coverage& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const std::vector<Bristle> brush = RoundBrush(radius, reach);
  // The pen moves with the shape, so the baseline stays under the same ink.
  Coverage grown = Coverage::Blank(shape.width + 2 * reach, shape.height + 2 * reach,
                                   shape.penX + reach, shape.penY + reach);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const int ink = shape.At(x, y);
      if (ink == 0) continue;
      grown.Stamp(x + reach, y + reach, ink);
      // Only the rim decides how far the shape grows.
      if (IsInterior(shape, x, y)) continue;
      for (const Bristle& bristle : brush) {
        grown.Stamp(x + reach + bristle.x, y + reach + bristle.y, ink + bristle.gain);
      }
    }
  }
  return grown;
}

Coverage Emboldened(const Coverage& shape, float weight) {
  Coverage heavy = Coverage::Blank(shape.width + 1, shape.height + 1, shape.penX, shape.penY);
  for (int y = 0; y < heavy.height; ++y) {
    for (int x = 0; x < heavy.width; ++x) {
      // Ink spreads right and down, hence the extra column and row and the unmoved pen. At a
      // weight of 0.5 a solid neighbour adds 127.
      const int spill = std::max({shape.At(x - 1, y), shape.At(x, y - 1), shape.At(x - 1, y - 1)});
      heavy.Stamp(x, y, shape.At(x, y) + static_cast<int>(spill * weight));
    }
  }
  return heavy;
}

}  // namespace engine
