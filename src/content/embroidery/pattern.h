#pragma once

#include "content/embroidery/picture.h"
#include "engine/render/materials/bitmap.h"

namespace content {

/// The picture in flat colour on nothing, one pixel to a unit. It is printed on the cloth, so the
/// player sees from a stage's first level what the stitches will become.
engine::Bitmap PrintPattern(const Picture& picture);

}  // namespace content
