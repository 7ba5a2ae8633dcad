/*
 * Converts between colours and hexadecimal text; alpha is read but not written.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means that a character was not a hex digit.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff800080" splits into 0xff8000 and an alpha of 128/255.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, static_cast<float>(value & 0xff) / 255);
}

std::string Color::ToHex() const {
  // Rounding to the nearest gives back the byte that Rgb divided by 255.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

}  // namespace engine
