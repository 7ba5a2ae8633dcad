#pragma once

#include <stdexcept>
#include <string>

#include "engine/net/http.h"
#include "engine/net/url.h"

namespace Halvex::CrossPromo {

/// No whole answer arrived.
class HttpRequestException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Throws ArgumentException for anything but an http or https address.
engine::Url WebAddress(const std::string& text);

/// Gives any whole answer, whatever its status. The task fails with HttpRequestException without
/// one, and is cancelled when the app quits. A bad address throws at once. Any thread.
engine::Task<engine::HttpResponse> SendAsync(engine::HttpRequest request);

/// "NotFound" for 404; the number for a status without a name.
std::string StatusName(int status);

}  // namespace Halvex::CrossPromo
