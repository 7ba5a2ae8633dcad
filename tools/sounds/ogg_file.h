#pragma once

#include <filesystem>
#include <span>

namespace sounds {

/// Writes mono samples as Ogg Vorbis. Throws std::runtime_error when it cannot.
void WriteOgg(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);

}  // namespace sounds
