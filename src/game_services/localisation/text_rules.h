#pragma once

#include <string>
#include <string_view>

// What is done to a translated text before it is shown. All of it is UTF-8.
namespace game {

/// False for the second and later bytes of a character.
constexpr bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

/// An empty `from` replaces nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The same on every device, whatever its locale.
std::string ToUpper(std::string_view text);

/// Starts a new line after every fourth blank, for texts that do not wrap by themselves.
std::string BreakLines(std::string_view text);

}  // namespace game
