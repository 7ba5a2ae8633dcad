#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ad_server {

struct Request {
  std::string method;
  std::string path;
  std::string body;
  /// What it was answered with.
  int status = 0;
};

/// The publisher's servers in miniature, on this machine alone: the cross-promotion queues with
/// their creatives, display events, click tracking and the impression upload. It serves from
/// threads of its own for as long as it lives.
class AdServer {
 public:
  /// The port that the shipped settings name.
  static constexpr int kDefaultPort = 8765;
  static constexpr int kAnyPort = 0;

  /// The creatives that were built with this program.
  static std::filesystem::path Creatives();

  /// `onRequest` runs on the server's threads. Throws std::runtime_error when the port is taken.
  explicit AdServer(int port = kAnyPort, std::function<void(const Request&)> onRequest = nullptr);
  ~AdServer();

  /// "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path = "") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ad_server
