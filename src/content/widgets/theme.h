#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace content {

namespace theme {
inline constexpr engine::Color kCream = engine::Color::Rgb(0xFFF2DB);
inline constexpr engine::Color kPaper = engine::Color::Rgb(0xFFFBF2);
inline constexpr engine::Color kWood = engine::Color::Rgb(0xE0A96D);
inline constexpr engine::Color kInk = engine::Color::Rgb(0x4A3040);
/// For secondary text. It still has a contrast of 4.5:1 on cream.
inline constexpr engine::Color kSoftInk = engine::Color::Rgb(0x7D5A68);
inline constexpr engine::Color kGold = engine::Color::Rgb(0xFFD43B);
inline constexpr engine::Color kGreen = engine::Color::Rgb(0x3FA552);
inline constexpr engine::Color kRed = engine::Color::Rgb(0xE5484D);
/// For confetti and other ornaments.
inline constexpr std::array kFestive{
    kRed,
    engine::Color::Rgb(0xF78C2A),
    kGold,
    engine::Color::Rgb(0x4CB85C),
    engine::Color::Rgb(0x3BC9DB),
    engine::Color::Rgb(0x9B3FC0),
    engine::Color::Rgb(0xFF9EC7),
};
}  // namespace theme

/// The colouring of a button.
struct Tone {
  /// The end of its sprites' names.
  std::string_view name;
  /// Its dark rim, which also outlines what is written on it.
  engine::Color edge;
  /// Its icon and text.
  engine::Color content = engine::kWhite;
};

namespace tone {
/// The one main button of a screen.
inline constexpr Tone kGreen{"green", engine::Color::Rgb(0x27733A)};
/// Reward offers.
inline constexpr Tone kOrange{"orange", engine::Color::Rgb(0x9C480A)};
inline constexpr Tone kBlue{"blue", engine::Color::Rgb(0x21618F)};
inline constexpr Tone kRose{"rose", engine::Color::Rgb(0x9E2B3A)};
/// Everything to do with challenges.
inline constexpr Tone kPlum{"plum", engine::Color::Rgb(0x612C82)};
/// Quiet, secondary buttons.
inline constexpr Tone kCream{"cream", engine::kClear, theme::kInk};
}  // namespace tone

}  // namespace content
