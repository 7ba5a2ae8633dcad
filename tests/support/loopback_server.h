#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port. A path without a route is answered with 404.
class LoopbackServer {
 public:
  struct Request {
    /// The header's value, or "". Letter case doesn't matter.
    std::string Header(std::string_view name) const;

    std::string method;
    std::string path;
    /// The path with its query, as it was sent.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  /// What happens halfway through the body.
  enum class Mishap {
    None,
    /// Nothing more is sent until Release is called.
    Stall,
    /// The connection is closed.
    Drop,
    /// The body is sent again and again.
    Endless,
  };

  struct Reply {
    static Reply Redirect(std::string location) {
      return {.status = 302, .headers = {{"Location", std::move(location)}}};
    }

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::map<std::string, std::string> headers;
    Mishap mishap = Mishap::None;
  };

  enum class Security {
    None,
    /// https, with a certificate that nobody trusts.
    SelfSigned,
  };

  explicit LoopbackServer(Security security = Security::None);
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path = "") const;
  /// An address at which every connection is refused.
  static std::string DeadUrl(std::string_view path = "");

  /// Sets or replaces the answer to GET and POST on a path. A handler runs on the server's threads.
  void On(const std::string& path, Reply reply);
  void On(const std::string& path, std::function<Reply(const Request&)> handler);

  /// Lets every stalled answer go on, now and later.
  void Release();

  /// What has arrived so far, in order: everything, or for one path.
  std::vector<Request> Requests(std::string_view path = "") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
