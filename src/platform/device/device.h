#pragma once

#include <string>

namespace platform {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

/// The language and country that the player chose in the system's settings.
struct DeviceLocale {
  std::string language;  ///< Lower case, such as "de".
  std::string country;   ///< Upper case, such as "AT"; may be empty.

  bool operator==(const DeviceLocale&) const = default;
};

/// Facts about the device that the app runs on. Safe from any thread.
class Device {
 public:
  virtual ~Device() = default;

  /// How the network can be reached right now.
  virtual NetworkReachability Reachability() const = 0;
  virtual DeviceLocale Locale() const = 0;
  virtual int MemoryMegabytes() const = 0;
  virtual float DotsPerInch() const = 0;
  /// The package name that the app is installed under.
  virtual std::string ApplicationIdentifier() const = 0;
};

}  // namespace platform
