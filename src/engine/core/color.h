/*
 * Holds a colour as four floats and converts it to and from packed bytes, text and Vec4. Nothing
 * in this header clamps, so values outside 0 to 1 pass through.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    // Bits above the lowest 24 are ignored. 0xff8000 gives 1, 128/255 and 0.
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  /// From "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  /// As "#rrggbb".
  std::string ToHex() const;
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black beneath its zero alpha: halfway from kWhite to this, Mix gives grey 0.5 at alpha 0.5. To
// fade without darkening, mix towards the same colour WithAlpha(0).
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
