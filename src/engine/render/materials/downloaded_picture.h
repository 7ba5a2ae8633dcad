#pragma once

#include <optional>
#include <string_view>

#include "engine/render/materials/bitmap.h"

namespace engine {

/// Bitmap::Decode for bytes that came from a server: a PNG or a JPEG only, and none that claims to
/// be larger than a phone could show. Any thread.
std::optional<Bitmap> DecodeDownloadedPicture(std::string_view bytes);

}  // namespace engine
