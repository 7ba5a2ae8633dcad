/*
 * Runs the ad server from the command line until it is interrupted. main checks the port and hands
 * it to Serve, which keeps the server alive while it waits for a signal; meanwhile the server's
 * threads print a line for each request.
 */
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "ad_server/ad_server.h"
#include "engine/core/command_line.h"
#include "engine/core/parse_number.h"

namespace {

using ad_server::AdServer;

// The default port is written out here, so it has to change together with AdServer::kDefaultPort.
constexpr const char* kUsage =
    "Usage: skeinora-ad-server [--port N]\n\n"
    "Serves cross-promotion ads to the game and takes its reports, on 127.0.0.1 alone.\n"
    "The port is 8765 unless given; 0 takes any free one. Ctrl+C stops it.\n";

// Flushed each time, because output to a pipe or a file would otherwise sit in the buffer.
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
  // The constructor returns only when the server is running, so whoever reads this line can
  // connect at once.
  Print("Serving on " + server.Url());
  int signal = 0;
  // A signal that came during the start is still pending and ends the wait immediately. Returning
  // then destroys the server, which stops it in good order.
  sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
  const engine::CommandLine line(argc, argv, kUsage, {"--port"}, 0, 0);
  if (const auto status = line.ExitStatus()) return *status;
  const std::string port = line.Value("--port").value_or(std::to_string(AdServer::kDefaultPort));
  // The 16-bit type sets the range that the message names; 0 is valid and means any free port.
  const auto number = engine::ParseNumber<std::uint16_t>(port);
  if (!number) {
    fmt::print(stderr,
               "skeinora-ad-server: --port takes a number from 0 to 65535, not '{}'; see --help\n",
               port);
    return engine::CommandLine::kBadUsage;
  }
  Serve(*number);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "skeinora-ad-server: {}\n", error.what());
  return 1;
}
