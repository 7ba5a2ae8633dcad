#include "engine/render/materials/downloaded_picture.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

/// Big-endian. What lies beyond the end is left out.
std::uint32_t NumberAt(std::string_view bytes, size_t at, size_t length) {
  std::uint32_t number = 0;
  for (const std::uint8_t byte : bytes.substr(std::min(at, bytes.size()), length)) {
    number = number << 8 | byte;
  }
  return number;
}

bool IsPngThatFits(std::string_view bytes) {
  constexpr size_t kHeaderAt = 12, kWidthAt = 16, kHeightAt = 20;
  return bytes.starts_with("\x89PNG") && bytes.find("IHDR") == kHeaderAt &&
         std::max(NumberAt(bytes, kWidthAt, 4), NumberAt(bytes, kHeightAt, 4)) <= kLongestSide;
}

// Goes from marker to marker as the decoder does, passing over anything between them.
bool IsJpegThatFits(std::string_view bytes) {
  constexpr size_t kLengthAt = 2, kHeightAt = 5, kWidthAt = 7;
  if (!bytes.starts_with("\xFF\xD8\xFF")) return false;
  for (size_t at = 0; (at = bytes.find('\xFF', at)) != bytes.npos;) {
    const std::uint32_t marker = NumberAt(bytes, at + 1, 1);
    const bool isFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      return std::max(NumberAt(bytes, at + kWidthAt, 2), NumberAt(bytes, at + kHeightAt, 2)) <=
             kLongestSide;
    }
    const bool hasLength = marker > 0x01 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
    at += hasLength ? kLengthAt + NumberAt(bytes, at + kLengthAt, 2) : 1;
  }
  return false;
}

}  // namespace

// The size is read first, because a decoder fills all that a header asks for: a few hundred bytes
// can ask for many gigabytes.
std::optional<Bitmap> DecodeDownloadedPicture(std::string_view bytes) {
  return IsPngThatFits(bytes) || IsJpegThatFits(bytes) ? Bitmap::Decode(bytes) : std::nullopt;
}

}  // namespace engine
