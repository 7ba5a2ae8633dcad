/*
 * Turns the shapes of a picture into rows of stitches, each a pair of rails with the thread
 * running between them. For each shape it first gathers the larger filled areas above it, then
 * sews what they leave in sight: SatinFill takes the areas, StitchStroke the strokes. Rows too
 * short to sew are dropped before the rest get their shape's colour and index. Shapes are sewn
 * from the bottom up, so the rows keep the picture's order.
 */
#include "content/embroidery/needlework.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/embroidery/satin_fill.h"

using namespace engine;

namespace content {
namespace {

// A smaller area, such as an eye, is sewn over what lies below it instead of into a gap.
constexpr float kSmallestCover = 22 * 22;
constexpr float kWidestStemStitch = 4;
constexpr float kStemStitchLength = 5.5f;
constexpr float kStemStitchSway = 0.45f;
constexpr float kCordPitch = 2.3f;

/// The areas that hide some of the shape.
std::vector<const Shape*> CoversOf(const Picture& picture, int index) {
  std::vector<const Shape*> covers;
  for (auto above = picture.begin() + index + 1; above != picture.end(); ++above) {
    if (above->strokeWidth > 0 || !above->region.MayOverlap(picture[index].region)) continue;
    // The size is that of the bounding box: 20 by 24 makes 480, just under 484, so such an area
    // leaves no gap below it.
    const Vec2 size = above->region.bounds.Size();
    if (size.x * size.y >= kSmallestCover) covers.push_back(&*above);
  }
  return covers;
}

std::vector<StitchRow> StitchStroke(const Shape& shape, const std::vector<const Shape*>& covers) {
  const auto inClip = [](const Shape& of, Vec2 point) {
    return !of.clip || of.clip->Contains(point);
  };
  const auto isSeen = [&](Vec2 point) {
    return inClip(shape, point) && std::ranges::none_of(covers, [&](const Shape* cover) {
             return cover->region.Contains(point) && inClip(*cover, point);
           });
  };
  const bool fine = shape.strokeWidth <= kWidestStemStitch;
  const float reach = fine ? kStemStitchSway : (shape.strokeWidth - kThreadWidth / 2) / 2;

  std::vector<StitchRow> rows;
  for (const Polyline& contour : shape.region.contours) {
    const Polyline points = Resample(contour, fine ? kStemStitchLength : kCordPitch);
    bool sewing = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // `continues` gets the old state while `sewing` takes the new one. A point that comes back
      // into sight thus starts a new row, and no thread crosses the hidden stretch.
      const bool continues = std::exchange(sewing, isSeen(points[i]));
      if (!sewing) continue;
      if (!continues) rows.emplace_back();
      // Runs from the previous point to the next, or one-sided at the line's ends. Both neighbours
      // can coincide where a line doubles back, hence the lower bound on the length below.
      const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
      const Vec2 across = Vec2(-along.y, along.x) * (reach / std::max(glm::length(along), 0.01f));
      rows.back().rail1.push_back(points[i] + across);
      rows.back().rail2.push_back(points[i] - across);
    }
  }
  return rows;
}

}  // namespace

std::vector<StitchRow> StitchShape(const Picture& picture, int index) {
  const Shape& shape = picture[index];
  const std::vector<const Shape*> covers = CoversOf(picture, index);
  std::vector<StitchRow> rows = shape.strokeWidth > 0
                                    ? StitchStroke(shape, covers)
                                    : SatinFill(shape, ThreadAngle(shape, index), covers);
  std::erase_if(rows, [](const StitchRow& row) { return row.PointCount() < 2; });
  for (StitchRow& row : rows) {
    row.colour = shape.colour;
    row.shape = index;
  }
  return rows;
}

std::vector<StitchRow> StitchPicture(const Picture& picture) {
  std::vector<StitchRow> rows;
  for (int shape = 0; shape < std::ssize(picture); ++shape) {
    std::ranges::move(StitchShape(picture, shape), std::back_inserter(rows));
  }
  return rows;
}

}  // namespace content
