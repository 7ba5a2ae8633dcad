#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// A size or a position in whole pixels.
using Pixels = glm::ivec2;

/// A picture in memory: 8-bit RGBA with straight alpha, top row first. Usable on any thread.
struct Bitmap {
  static constexpr int kChannels = 4;
  static constexpr int kDefaultJpegQuality = 75;

  Pixels size{0};
  std::vector<std::uint8_t> rgba;

  static Bitmap Filled(Pixels size, Color color = kClear);
  /// From the bytes of a PNG, JPEG or SVG file; nothing when they are none of these. An SVG is
  /// drawn to fit `svgSize` in its own proportions; a side of 0 is free, and 0 by 0 is its own
  /// size.
  static std::optional<Bitmap> Decode(std::string_view bytes, Pixels svgSize = {0, 0});
  /// What a PNG file's header says, without decoding it; nothing for any other file.
  static std::optional<Pixels> SizeOfPng(std::string_view bytes);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = kDefaultJpegQuality) const;

  /// The pixel at a position counted from the top left.
  Color At(Pixels position) const;
  /// Copies `patch` in with its top left corner at `position`, leaving out what does not fit.
  void Paste(const Bitmap& patch, Pixels position);
  /// Multiplies every colour by its alpha.
  void Premultiply();
  /// Turns it upside down: GL keeps the bottom row first.
  void FlipRows();
};

}  // namespace engine
