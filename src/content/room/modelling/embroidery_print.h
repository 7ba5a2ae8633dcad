#pragma once

#include "content/embroidery/picture.h"
#include "engine/render/materials/bitmap.h"

namespace content {

/// An embroidery's picture in flat colours on a plain ground, for hanging in the room.
engine::Bitmap PrintPicture(const Picture& picture, engine::Color ground);

/// At half the size, each pixel the mean of four: a picture that is seen small then won't sparkle.
engine::Bitmap Halved(const engine::Bitmap& bitmap);

}  // namespace content
