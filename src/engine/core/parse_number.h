#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole text spells, in any locale. None for anything else, or out of range.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace engine
