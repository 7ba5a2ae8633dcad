#include "sdk_core/runtime/mapping/json_http_content.h"

#include <unicode/ucnv.h>

namespace Halvex::Serialization::Json {

std::string JsonHttpContent::ContentType() const {
  return Format("{0}; charset={1}", kJsonMediaType, encoding_);
}

engine::HttpRequest JsonHttpContent::PostTo(std::string url) const {
  return engine::HttpRequest::Post(std::move(url), ContentType(), body_);
}

std::string JsonHttpContent::Encode(const std::string& json) const {
  // No character set takes more than four bytes for one of UTF-8, plus a byte order mark.
  std::string bytes(4 * (json.size() + 1), '\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t size = ucnv_convert(encoding_.c_str(), "utf-8", bytes.data(), bytes.size(),
                                    json.data(), json.size(), &status);
  if (U_FAILURE(status)) throw ArgumentException(u_errorName(status), "encoding");
  bytes.resize(size);
  return bytes;
}

}  // namespace Halvex::Serialization::Json
