/*
 * Rasterises a picture into a square bitmap, shape by shape from the bottom up, so later shapes
 * overwrite earlier ones without blending. A Brush made for each shape holds its clip and a row of
 * its colour. Areas are filled by scanlines between pairs of crossings, strokes by overlapping
 * discs along their contours, and both end in Paint.
 */
#include "content/embroidery/pattern.h"

#include <cmath>
#include <cstring>

using namespace engine;

namespace content {
namespace {

constexpr int kSize = static_cast<int>(kPictureSize);
constexpr float kDabSpacing = 2;

/// The first pixel whose centre is at or past the coordinate. The outermost pixels stay clear,
/// because the cloth repeats them out to the hoop.
int PixelFrom(float coordinate) {
  // Used for both ends of half-open ranges, so areas that share an edge neither overlap nor leave
  // a gap: 10.2 gives pixel 10, with its centre at 10.5, and 10.6 gives 11.
  return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 1, kSize - 1);
}

float CentreOf(int pixel) { return static_cast<float>(pixel) + 0.5f; }

class Brush {
 public:
  Brush(Bitmap& bitmap, const Shape& shape)
      : bitmap_(bitmap), clip_(shape.clip), ink_(Bitmap::Filled({kSize, 1}, shape.colour)) {}

  void Fill(const Region& region) {
    for (int y = PixelFrom(region.bounds.min.y); y < PixelFrom(region.bounds.max.y); ++y) {
      const std::vector<float> own = region.CrossingsAt(CentreOf(y));
      const std::vector<float> clip =
          clip_ ? clip_->CrossingsAt(CentreOf(y)) : std::vector<float>{0, kPictureSize};
      // Crossings come in pairs of entry and exit, so odd indices close a span. Where the two
      // spans don't meet, left passes right and Paint draws nothing.
      for (std::size_t i = 1; i < own.size(); i += 2) {
        for (std::size_t j = 1; j < clip.size(); j += 2) {
          Paint(y, std::max(own[i - 1], clip[j - 1]), std::min(own[i], clip[j]));
        }
      }
    }
  }

  void Dab(Vec2 centre, float radius) {
    // The centre alone decides whether the whole dab is drawn.
    if (clip_ && !clip_->Contains(centre)) return;
    for (int y = PixelFrom(centre.y - radius), end = PixelFrom(centre.y + radius); y < end; ++y) {
      const float rise = CentreOf(y) - centre.y;
      // Rounding can put a row slightly beyond the radius; without the bound the root would be
      // NaN.
      const float reach = std::sqrt(std::max(radius * radius - rise * rise, 0.0f));
      Paint(y, centre.x - reach, centre.x + reach);
    }
  }

 private:
  void Paint(int y, float left, float right) {
    const int first = PixelFrom(left);
    const int count = PixelFrom(right) - first;
    if (count <= 0) return;
    std::memcpy(&bitmap_.rgba[(y * kSize + first) * Bitmap::kChannels], ink_.rgba.data(),
                count * Bitmap::kChannels);
  }

  Bitmap& bitmap_;
  const std::optional<Region>& clip_;
  Bitmap ink_;
};

}  // namespace

Bitmap PrintPattern(const Picture& picture) {
  Bitmap bitmap = Bitmap::Filled({kSize, kSize});
  for (const Shape& shape : picture) {
    Brush brush(bitmap, shape);
    if (shape.strokeWidth == 0) {
      brush.Fill(shape.region);
      continue;
    }
    for (const Polyline& contour : shape.region.contours) {
      // With a radius of 5, the outline dips only to about 4.9 halfway between two dabs.
      for (Vec2 point : Resample(contour, kDabSpacing)) brush.Dab(point, shape.strokeWidth / 2);
    }
  }
  return bitmap;
}

}  // namespace content
