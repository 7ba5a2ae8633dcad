/*
 * Paints a picture's shapes into a square bitmap, row by row. PrintPicture gives each shape a
 * Brush in the picture's order, so later shapes cover earlier ones. Fills and strokes both end up
 * as runs of pixels, which Run cuts to the clip and Put writes.
 */
#include "content/room/modelling/embroidery_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace content {

using namespace engine;

namespace {

constexpr int kSize = 256;
constexpr float kUnitsPerPixel = kPictureSize / kSize;

/// The first pixel whose centre lies at or beyond a coordinate of the picture.
int PixelFrom(float units) {
  // Counted in pixels, 3.5 gives 3 and 3.6 gives 4. The clamp to 0 and kSize lets results serve as
  // the start and the excluded end of a run without further checks.
  return static_cast<int>(std::clamp(std::ceil(units / kUnitsPerPixel - 0.5f), 0.0f, 1.0f * kSize));
}

float CentreOf(int pixel) { return (pixel + 0.5f) * kUnitsPerPixel; }

/// For each row of pixels, the columns at which it enters and leaves a region, in order.
using Crossings = std::vector<std::vector<int>>;

Crossings CrossingsOf(const Region& region) {
  Crossings rows(kSize);
  for (const Polyline& contour : region.contours) {
    for (size_t i = 0; i < contour.size(); ++i) {
      const Vec2 a = contour[i];
      // The last point joins the first, so each contour is closed and crosses a row an even number
      // of times.
      const Vec2 b = contour[(i + 1) % contour.size()];
      const int end = PixelFrom(std::max(a.y, b.y));
      // Leaving out the end counts a corner shared by two edges once. A level edge spans no rows,
      // so the division by its height is never reached.
      for (int y = PixelFrom(std::min(a.y, b.y)); y < end; ++y) {
        rows[y].push_back(PixelFrom(a.x + (b.x - a.x) * (CentreOf(y) - a.y) / (b.y - a.y)));
      }
    }
  }
  // Sorted crossings pair up as in and out: 10, 40, 60, 90 paints 10 to 39 and 60 to 89, leaving a
  // hole between.
  for (auto& row : rows) std::sort(row.begin(), row.end());
  return rows;
}

/// Paints one shape, inside its clip.
class Brush {
 public:
  // Keeps references, so bitmap and shape must outlive the brush. The ink is a bitmap of one
  // pixel, which gives the colour in the bytes that Put copies.
  Brush(Bitmap& bitmap, const Shape& shape)
      : bitmap_(bitmap), shape_(shape), ink_(Bitmap::Filled({1, 1}, shape.colour)) {
    if (shape.clip) clip_ = CrossingsOf(*shape.clip);
  }

  void Fill() {
    const Crossings rows = CrossingsOf(shape_.region);
    for (int y = 0; y < kSize; ++y) {
      for (size_t i = 1; i < rows[y].size(); i += 2) Run(y, rows[y][i - 1], rows[y][i]);
    }
  }

  void Stroke() {
    // At least a pixel, so that a fine line doesn't slip between pixel centres.
    const float radius = std::max(shape_.strokeWidth / 2, kUnitsPerPixel);
    for (const Polyline& line : shape_.region.contours) {
      for (size_t i = 1; i < line.size(); ++i) {
        // Dabs lie less than half a radius apart: a length of 10 at radius 2 takes 11 steps. The
        // added 1 also keeps a segment of no length from dividing by zero.
        const int dabs = 1 + static_cast<int>(2 * glm::distance(line[i - 1], line[i]) / radius);
        for (int dab = 0; dab <= dabs; ++dab) {
          Dab(glm::mix(line[i - 1], line[i], 1.0f * dab / dabs), radius);
        }
      }
    }
  }

 private:
  void Dab(Vec2 centre, float radius) {
    const int end = PixelFrom(centre.y + radius);
    for (int y = PixelFrom(centre.y - radius); y < end; ++y) {
      const float rise = CentreOf(y) - centre.y;
      const float reach = std::sqrt(std::max(radius * radius - rise * rise, 0.0f));
      Run(y, PixelFrom(centre.x - reach), PixelFrom(centre.x + reach));
    }
  }

  void Run(int y, int first, int end) {
    // Empty means that the shape has no clip. A clip that covers nothing still has kSize empty
    // rows, and lets nothing through.
    if (clip_.empty()) return Put(y, first, end);
    const std::vector<int>& row = clip_[y];
    for (size_t i = 1; i < row.size(); i += 2) {
      // Where the two don't overlap, the start is at or past the end and Put writes nothing.
      Put(y, std::max(first, row[i - 1]), std::min(end, row[i]));
    }
  }

  void Put(int y, int first, int end) {
    std::uint8_t* row = bitmap_.rgba.data() + y * kSize * Bitmap::kChannels;
    const std::uint8_t* ink = ink_.rgba.data();
    for (int x = first; x < end; ++x)
      std::memcpy(row + x * Bitmap::kChannels, ink, Bitmap::kChannels);
  }

  Bitmap& bitmap_;
  const Shape& shape_;
  Bitmap ink_;
  Crossings clip_;
};

}  // namespace

Bitmap PrintPicture(const Picture& picture, Color ground) {
  Bitmap bitmap = Bitmap::Filled({kSize, kSize}, ground);
  for (const Shape& shape : picture) {
    Brush brush(bitmap, shape);
    shape.strokeWidth > 0 ? brush.Stroke() : brush.Fill();
  }
  return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
  constexpr int kPixel = Bitmap::kChannels;
  const int row = bitmap.size.x * kPixel;
  Bitmap half = Bitmap::Filled(bitmap.size / 2);
  std::uint8_t* to = half.rgba.data();
  for (int y = 0; y < half.size.y; ++y) {
    for (int i = 0; i < half.size.x * kPixel; ++i) {
      // Doubles the pixel but not the channel: with four channels, byte 5 is channel 1 of pixel 1,
      // and reads from byte 9, channel 1 of pixel 2.
      const std::uint8_t* from = bitmap.rgba.data() + 2 * y * row + 2 * i - i % kPixel;
      *to++ = (from[0] + from[kPixel] + from[row] + from[row + kPixel]) / 4;
    }
  }
  return half;
}

}  // namespace content
