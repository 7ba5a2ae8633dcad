#pragma once

#include <vector>

#include "content/embroidery/picture.h"
#include "content/embroidery/stitch_row.h"

namespace content {

/// The rows that sew what can be seen of one shape, in sewing order: satin rows that bend with the
/// outline for an area, a satin cord for a wide stroke, stem stitch for a fine one.
std::vector<StitchRow> StitchShape(const Picture& picture, int shape);

/// The rows of every shape, in order.
std::vector<StitchRow> StitchPicture(const Picture& picture);

}  // namespace content
