#include "sdk_core/runtime/utility/cryptography_utility.h"

#include <md5.h>

namespace Halvex::Utility {

std::string CryptographyUtility::MD5(std::span<const std::byte> bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

}  // namespace Halvex::Utility
