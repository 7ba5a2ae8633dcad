#pragma once

#include "content/embroidery/picture.h"

namespace content {

/// How thick the sewing thread is, in a picture's units.
inline constexpr float kThreadWidth = 4;

/// One row of stitches. The needle goes to `rail1[0]`, `rail2[1]`, `rail1[2]` and so on; the rails
/// have the same number of points, two or more.
struct StitchRow {
  engine::Color colour;
  /// The index of the shape that the row belongs to. A later shape lies on top.
  int shape = 0;
  Polyline rail1;
  Polyline rail2;

  int PointCount() const { return static_cast<int>(rail1.size()); }
};

}  // namespace content
