#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string contentType, std::string body);

  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  /// The longest the whole exchange may take, in real time. Zero is no limit.
  std::chrono::milliseconds timeout = std::chrono::seconds(100);
  /// The longest it may go without a byte arriving. Zero is no limit.
  std::chrono::milliseconds stallTimeout{0};
  /// The most that the answer's body may hold.
  std::uint64_t maxBodyBytes = 16 << 20;
  /// When off, a redirect is an answer like any other, and `redirectUrl` says where it leads.
  bool followRedirects = true;
};

/// Why no whole answer arrived.
enum class HttpError {
  None,
  Canceled,
  TimedOut,
  TooLarge,
  /// The sink would take no more.
  Refused,
  /// A bad address, no connection, a certificate that isn't trusted, a connection that broke.
  Transport,
};

struct HttpResponse {
  /// A whole answer arrived, and its status is 2xx.
  bool IsSuccess() const { return error == HttpError::None && status / 100 == 2; }
  /// The first header of that name in any letter case, or "".
  std::string_view Header(std::string_view name) const;

  HttpError error = HttpError::None;
  std::string errorMessage;
  /// Of the last answer; 0 when there was none.
  int status = 0;
  HttpHeaders headers;
  std::string body;
  /// The address that answered last.
  std::string url;
  /// The absolute address of a redirect that was not followed.
  std::string redirectUrl;
};

/// Takes the body of a 2xx answer piece by piece, on the transfer's thread.
struct HttpSink {
  /// Returns false to end the transfer.
  std::function<bool(std::string_view bytes)> write;
  /// Optional. `total` is 0 when the server didn't say.
  std::function<void(std::uint64_t received, std::uint64_t total)> progress;
};

/// Speaks http and https only, redirects included, and checks certificates. Failures are reported
/// in the response, never thrown. Stopping `cancel` ends an exchange at once.
class Http {
 public:
  /// Runs the exchange on a worker; awaiting it on the main thread goes on there. Shutdown cancels
  /// it. Any thread.
  static Task<HttpResponse> Send(HttpRequest request, std::stop_token cancel = {});

  /// Blocks until the exchange is over: for worker threads. Without a sink the body is kept in the
  /// response.
  static HttpResponse Transfer(const HttpRequest& request, std::stop_token cancel = {},
                               const HttpSink& sink = {});
};

}  // namespace engine
