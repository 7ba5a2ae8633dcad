#include "desktop/device/machine.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/handset/device_profile.h"
#include "engine/core/debug.h"

namespace desktop::machine {
namespace {

using platform::NetworkReachability;

bool IsConnected(const ifaddrs& link) {
  const bool hasAddress = link.ifa_addr && (link.ifa_addr->sa_family == AF_INET ||
                                            link.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

bool IsModem(std::string_view name) { return name.starts_with("ww") || name.starts_with("ppp"); }

bool HasScheme(const std::string& url, std::string_view scheme) {
  return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

NetworkReachability Reachability() {
  ifaddrs* links = nullptr;
  // A machine that won't say must not keep the player out of the game.
  if (getifaddrs(&links) != 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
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
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) return ParseLocale(name);
  }
  return std::nullopt;
}

int MemoryMegabytes() {
  constexpr long kMegabyte = 1024 * 1024;
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

std::optional<float> DotsPerInch() {
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 || dpi <= 0) return std::nullopt;
  return dpi;
}

bool IsWebAddress(const std::string& url) {
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
}

void Browser::Open(const std::string& url) {
  if (!IsWebAddress(url)) return;
  // An opener may live as long as the browser does, so those that have ended are collected here.
  std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  std::string program = "xdg-open";
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, program.c_str(), &files, nullptr, arguments, environ) == 0) {
    openers_.push_back(opener);
  } else {
    engine::Debug::LogWarning("No browser could be opened for " + url);
  }
  posix_spawn_file_actions_destroy(&files);
}

}  // namespace desktop::machine
