#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/materials/bitmap.h"

namespace ad_creatives {

/// Writes H.264 in MP4, asking for the picture of each moment. Throws std::runtime_error.
void WriteVideo(const std::filesystem::path& file, engine::Pixels size, float seconds,
                const std::function<engine::Bitmap(float seconds)>& pictureAt);

}  // namespace ad_creatives
