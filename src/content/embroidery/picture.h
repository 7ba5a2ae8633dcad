#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace content {

/// A picture's width and height in its own units, from the top left.
inline constexpr float kPictureSize = 400;

/// What is wrong with a picture. Whoever read the file adds its name.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Polyline = std::vector<engine::Vec2>;

/// Points at even distances of about `spacing` along the line, its ends among them.
Polyline Resample(const Polyline& line, float spacing);

/// What closed polylines enclose, by the even-odd rule.
struct Region {
  std::vector<Polyline> contours;
  engine::Rect bounds;

  explicit Region(std::vector<Polyline> polylines);
  /// Where a level line at that height enters and leaves the region, from left to right.
  std::vector<float> CrossingsAt(float y) const;
  bool Contains(engine::Vec2 point) const;
  bool MayOverlap(const Region& other) const;
};

/// One filled area, or one stroke along the contours, in one colour.
struct Shape {
  engine::Color colour;
  Region region;
  /// 0 for a filled area.
  float strokeWidth = 0;
  /// Only what lies inside this is drawn.
  std::optional<Region> clip;
  /// The way the threads of a filled area lie, in degrees clockwise from upright.
  std::optional<float> angle;
};

/// The shapes from the bottom up: a later one covers an earlier one.
using Picture = std::vector<Shape>;

/// Reads flat-coloured SVG with the view box "0 0 400 400": groups, paths without arcs, circles,
/// ellipses, rectangles, polygons, `use`, transforms and clip paths. The attribute "data-angle"
/// sets a shape's angle. Throws PictureError for anything else that would be seen in a viewer.
Picture ReadPicture(std::string_view svg);

}  // namespace content
