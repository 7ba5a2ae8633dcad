#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"

namespace desktop {

using StringMap = std::map<std::string, std::string>;

/// What the stand-ins answer. The file is a JSON object with these members, all optional.
struct DeviceProfile {
  enum class Mediation { Fill, NoFill, ShowFails, Capped, Silent };

  /// Throws std::runtime_error with one line that names the file and what is wrong with it.
  static DeviceProfile Load(const std::filesystem::path& path);

  /// "lan", "carrier" or "none". Without it, the machine's; "lan" on a simulated phone.
  std::optional<platform::NetworkReachability> network;
  /// Such as "de-AT". Without it, the machine's; "en-US" on a simulated phone.
  std::optional<platform::DeviceLocale> locale;
  /// Without it, the machine's; 4096 on a simulated phone.
  std::optional<int> memoryMegabytes;
  /// Without it, the desktop's; 220 on a simulated phone, which makes 540x960 a five-inch screen.
  std::optional<float> dpi;

  bool limitAdTracking = false;
  std::string advertisingId = "5eed1e55-0000-4000-8000-00000000ad1d";
  std::vector<std::string> installedApps;
  /// `null` fails every fetch.
  std::optional<StringMap> remoteConfig = StringMap{};
  /// `null` fails the token request.
  std::optional<std::string> pushToken = "desktop-push-token-5eed1e55";
  /// The extras of the intent that launched the app, as when a push message is tapped.
  std::optional<StringMap> launchExtras;
  /// The intent data of the reminder that the app was opened from.
  std::optional<std::string> openedFromNotification;

  /// How mediated ads fare: "fill", "noFill", "showFails", "capped", or "silent" for no answers.
  Mediation mediation = Mediation::Fill;
  /// What one impression earns, in US dollars; `null` when the network doesn't tell.
  std::optional<double> adRevenue = 0.01;
  /// What attribution learns about the install; `null` fails the request.
  std::optional<StringMap> conversionData = StringMap{{"af_status", "Organic"}};
  /// The seconds that attribution takes to answer.
  float conversionDelay = 0;
  bool socialNetworkStarts = true;
};

/// Reads "de-AT", "de" or a POSIX name such as "de_AT.UTF-8". Nothing when it names no language.
std::optional<platform::DeviceLocale> ParseLocale(std::string_view name);

}  // namespace desktop
