#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "ad_server/ad_server.h"

namespace {

using ad_server::AdServer;

constexpr const char* kUsage =
    "Usage: skeinora-ad-server [--port N]\n\n"
    "Serves cross-promotion ads to the game and takes its reports, on 127.0.0.1 alone.\n"
    "The port is 8765 unless given; 0 takes any free one. Ctrl+C stops it.\n";

std::optional<int> ParsePort(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) return AdServer::kDefaultPort;
  if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(arguments[1].begin(), arguments[1].end(), port);
  if (error != std::errc() || end != arguments[1].end()) return std::nullopt;
  return port;
}

void Print(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

void Serve(int port) {
  // Blocked before the server's threads start, so that only this one hears them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  // Bodies hold the advertising identifier, and are not printed.
  const AdServer server(port, [](const ad_server::Request& request) {
    Print(fmt::format("{} {} {}", request.status, request.method, request.path));
  });
  Print("Serving on " + server.Url());
  int signal = 0;
  sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto port = ParsePort(arguments)) {
    Serve(*port);
    return 0;
  }
  const bool askedForHelp = arguments[0] == "--help";
  std::fputs(kUsage, askedForHelp ? stdout : stderr);
  return askedForHelp ? 0 : 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "skeinora-ad-server: {}\n", error.what());
  return 1;
}
