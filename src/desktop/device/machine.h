#pragma once

#include <optional>
#include <string>
#include <vector>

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

/// The desktop's browser.
class Browser {
 public:
  /// Opens a web address, which is handed over as one argument and never seen by a shell of ours.
  /// Anything else is ignored.
  void Open(const std::string& url);

 private:
  std::vector<int> openers_;
};

}  // namespace desktop::machine
