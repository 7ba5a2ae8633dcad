#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "platform/device/device.h"

/// What the Linux machine itself says and does.
namespace desktop::machine {

/// Judged by the network interfaces that are up; nothing is sent.
platform::NetworkReachability Reachability();
/// From the environment, in the order that translated programs use.
std::optional<platform::DeviceLocale> Locale();
int MemoryMegabytes();
/// Of the first display; nothing while no window is open.
std::optional<float> DotsPerInch();

/// Whether `url` is an http or https address without blanks or control characters.
bool IsWebAddress(const std::string& url);

/// The desktop's browser. Any thread.
class Browser {
 public:
  ~Browser() { Stop(); }

  /// Opens a web address, which is handed over as one argument and never seen by a shell of ours.
  /// Anything else is ignored. What the opener prints stays out of the log; if it fails, a single
  /// warning names the address and the reason.
  void Open(const std::string& url);
  /// Stops listening to the openers, and leaves those still running to the browser they started.
  void Stop();

 private:
  struct Opener {
    pid_t id;
    /// Where it and the browser that it starts write, until they have all closed it.
    int output;
    std::string url;
    /// The end of what it wrote while it ran.
    std::string heard;
    bool running = true;
  };

  /// Runs while any opener runs or has its output open.
  void Listen(std::stop_token stop);
  /// Reads what has arrived without waiting, and closes the output once nobody can write to it.
  static void Hear(Opener& opener);

  std::mutex mutex_;
  std::vector<Opener> openers_;
  bool listening_ = false;
  bool stopped_ = false;
  std::jthread listener_;
};

}  // namespace desktop::machine
