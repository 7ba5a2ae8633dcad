/*
 * Asks the Linux host about its network, locale, memory and screen, and hands web addresses to
 * xdg-open. The queries keep no state. For each accepted address, Browser::Open starts a process
 * whose output goes into a pipe, lists it, and starts a listener thread if none is at work. That
 * thread polls the pipes, reaps the processes, logs those that failed, and returns once the list
 * is empty. The list and both flags are guarded by one mutex. After Stop, Open does nothing.
 */
#include "desktop/device/machine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/handset/device_profile.h"
#include "engine/core/debug.h"

namespace desktop::machine {
namespace {

using platform::NetworkReachability;

// An interface may be listed without an address, so the pointer is tested before its family is
// read.
bool IsConnected(const ifaddrs& link) {
  const bool hasAddress = link.ifa_addr && (link.ifa_addr->sa_family == AF_INET ||
                                            link.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

// Matches names such as "wwan0" and "ppp0"; "wlan0" fails on its second letter.
bool IsModem(std::string_view name) { return name.starts_with("ww") || name.starts_with("ppp"); }

bool HasScheme(const std::string& url, std::string_view scheme) {
  return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

constexpr const char* kOpener = "xdg-open";
/// How long the listener waits for an opener to say something or end before it looks again.
constexpr int kListenMilliseconds = 50;
/// Enough of an opener's last line to tell why it failed, and of what it printed to find that line.
constexpr std::size_t kLongestWords = 300;
constexpr std::size_t kMostHeard = 4096;

/// The opener's last line that says anything, which is the likeliest to say why it failed.
std::string LastWords(std::string_view output) {
  // Without this, output that ends in a newline would have an empty last line.
  while (!output.empty() && std::isspace(static_cast<unsigned char>(output.back()))) {
    output.remove_suffix(1);
  }
  // With no newline, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is taken.
  std::string words(output.substr(output.find_last_of('\n') + 1));
  // Keeps tabs, escapes and the like from breaking up the single-line warning.
  std::ranges::replace_if(words, [](unsigned char c) { return c < ' '; }, ' ');
  return words.substr(0, kLongestWords);
}

std::string Failure(const std::string& url, int status, std::string_view output) {
  const std::string reason =
      WIFEXITED(status) ? fmt::format("{} exited with {}", kOpener, WEXITSTATUS(status))
                        : fmt::format("{} was ended by signal {}", kOpener, WTERMSIG(status));
  const std::string words = LastWords(output);
  return fmt::format("No browser opened {}: {}{}", url, reason,
                     words.empty() ? "" : fmt::format(", saying \"{}\"", words));
}

}  // namespace

NetworkReachability Reachability() {
  ifaddrs* links = nullptr;
  // A machine that won't say must not keep the player out of the game.
  if (getifaddrs(&links) != 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
  // std::max compares the enumerators' values, so the result depends on the order in which
  // NetworkReachability declares them.
  auto best = NetworkReachability::NotReachable;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    if (!IsConnected(*link)) continue;
    best =
        std::max(best, IsModem(link->ifa_name) ? NetworkReachability::ReachableViaCarrierDataNetwork
                                               : NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  freeifaddrs(links);
  return best;
}

std::optional<platform::DeviceLocale> Locale() {
  // An empty variable counts as unset. The first one that is set decides, even if it names no
  // language: LC_ALL=C gives nothing, whatever LANG says.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) return ParseLocale(name);
  }
  return std::nullopt;
}

int MemoryMegabytes() {
  constexpr long kMegabyte = 1024 * 1024;
  // The product needs a 64-bit long: 2097152 pages of 4096 bytes are 8589934592 bytes, which gives
  // 8192.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

std::optional<float> DotsPerInch() {
  float dpi = 0;
  // The third argument receives the horizontal density.
  if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 || dpi <= 0) return std::nullopt;
  return dpi;
}

bool IsWebAddress(const std::string& url) {
  // The unsigned parameter matters: as a signed char, a UTF-8 byte above 0x7f would be negative
  // and be taken for a control character.
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
}

void Browser::Open(const std::string& url) {
  if (!IsWebAddress(url)) return;
  const std::lock_guard lock(mutex_);
  if (stopped_) return;
  int output[2];
  // Non-blocking, so that Hear can read until the pipe is empty without getting stuck.
  // Close-on-exec keeps the descriptors out of other programs that this process starts.
  if (pipe2(output, O_CLOEXEC | O_NONBLOCK) != 0) {
    engine::Debug::LogWarning(fmt::format("No browser opened {}: {}", url, std::strerror(errno)));
    return;
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The child performs these actions in the order they are added, so both copies must be made
  // before the last action closes the pipe's own descriptors.
  posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, output[1], STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  std::string program = kOpener;
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t opener = 0;
  const int error = posix_spawnp(&opener, program.c_str(), &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  // While this process held the writing end, Hear would never see the end of the output.
  close(output[1]);
  if (error != 0) {
    close(output[0]);
    engine::Debug::LogWarning(fmt::format("No browser opened {}: there is no {}: {}", url, kOpener,
                                          std::strerror(error)));
    return;
  }
  openers_.push_back({opener, output[0], url});
  // Assigning to listener_ joins an earlier thread that has finished. That can't deadlock under
  // the lock, because Listen takes no lock again after it clears listening_.
  if (!listening_) {
    listening_ = true;
    listener_ = std::jthread([this](std::stop_token stop) { Listen(stop); });
  }
}

void Browser::Stop() {
  // Declared outside the locked block so that its destructor, which requests the stop and joins,
  // runs after the mutex is released. Joining under the lock would deadlock with Listen.
  std::jthread listener;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    listener = std::move(listener_);
  }
}

void Browser::Listen(std::stop_token stop) {
  while (!stop.stop_requested()) {
    // The descriptors are copied so that Open needn't wait for the poll. They stay valid
    // meanwhile, since only this thread closes the output of a listed opener.
    std::vector<pollfd> outputs;
    {
      const std::lock_guard lock(mutex_);
      if (openers_.empty()) {
        listening_ = false;
        return;
      }
      for (const Opener& opener : openers_) {
        if (opener.output >= 0) outputs.push_back({opener.output, POLLIN, 0});
      }
    }
    // The result isn't needed, as every opener is looked at anyway. With no outputs left to watch,
    // this is a plain pause before the next waitpid.
    poll(outputs.data(), outputs.size(), kListenMilliseconds);

    const std::lock_guard lock(mutex_);
    for (Opener& opener : openers_) {
      int status = 0;
      // A reaped process must not be waited for again, because its id may then belong to another
      // one.
      const bool ended = opener.running && waitpid(opener.id, &status, WNOHANG) == opener.id;
      // Read after the opener has ended, so that nothing that it wrote is missed.
      if (opener.output >= 0) Hear(opener);
      if (!ended) continue;
      // Cleared only after Hear, which keeps text just while this is set.
      opener.running = false;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Debug::LogWarning(Failure(opener.url, status, opener.heard));
      }
      opener.heard.clear();
    }
    // The two conditions can come far apart: a browser that inherited the pipe may hold it open
    // long after the opener has ended.
    std::erase_if(openers_,
                  [](const Opener& opener) { return !opener.running && opener.output < 0; });
  }
  const std::lock_guard lock(mutex_);
  for (const Opener& opener : openers_) {
    if (opener.output >= 0) close(opener.output);
  }
  openers_.clear();
}

void Browser::Hear(Opener& opener) {
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(opener.output, buffer, sizeof buffer)) > 0) {
    // Only the opener's own words are kept; what a browser that it started says is let go.
    if (opener.running) opener.heard.append(buffer, static_cast<std::size_t>(count));
    // Keeps the tail: 4000 bytes held and 500 more read make 4500, so the first 404 go.
    if (opener.heard.size() > kMostHeard) opener.heard.erase(0, opener.heard.size() - kMostHeard);
  }
  // Zero means that every writing end is closed. An empty pipe that still has a writer gives -1
  // instead, and stays open for the next round.
  if (count == 0) {
    close(opener.output);
    opener.output = -1;
  }
}

}  // namespace desktop::machine
