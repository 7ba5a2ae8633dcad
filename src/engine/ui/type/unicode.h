#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One element to a character. A malformed sequence becomes U+FFFD.
std::u32string ToUtf32(std::string_view utf8);

std::string ToUtf8(std::u32string_view characters);

}  // namespace engine
