#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Halvex::Utility {

class CryptographyUtility {
 public:
  /// The digest as 32 lower-case hexadecimal digits. It tells texts apart; it protects nothing.
  static std::string MD5(std::span<const std::byte> bytes);
  static std::string MD5(std::string_view text) { return MD5(as_bytes(std::span(text))); }
};

}  // namespace Halvex::Utility
