#include "sdk_core/runtime/utility/identifiers.h"

#include "engine/core/random.h"

namespace Halvex {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariantDigits = "89ab";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    if (c != 'x' && c != 'y') continue;
    const std::string_view digits = c == 'x' ? kDigits : kVariantDigits;
    c = digits[engine::Random::Next() % digits.size()];
  }
  return guid;
}

std::string Masked(std::string_view secret) {
  constexpr std::size_t kShown = 4;
  constexpr std::size_t kShortestToShow = 4 * kShown;
  if (secret.empty()) return "";
  return std::string(secret.substr(0, secret.size() < kShortestToShow ? 0 : kShown)) + "****";
}

}  // namespace Halvex
