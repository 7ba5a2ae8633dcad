#pragma once

#include <vector>

#include "content/embroidery/picture.h"
#include "content/embroidery/stitch_row.h"

namespace content {

/// The shape's own angle if it has one. Otherwise the threads cross its narrow way, slanted by its
/// place in the picture so that neighbours catch the light differently.
float ThreadAngle(const Shape& shape, int index);

/// Zig-zag rows, with the threads at `angle`, over all of the shape that no cover hides.
std::vector<StitchRow> SatinFill(const Shape& shape, float angle,
                                 const std::vector<const Shape*>& covers);

}  // namespace content
