/*
 * Reads a device profile from a JSON file and parses locale names. Load starts from the default
 * profile, looks up each member of the file in a table, and lets that entry's reader convert the
 * value and store it. Readers report a bad value by throwing; TryRead turns this into false, and
 * Load then throws one error that names the file, the member and what was expected. Unknown
 * members are errors too, so a misspelt name doesn't pass unnoticed. ParseLocale serves both the
 * profile and names from the environment.
 */
#include "desktop/handset/device_profile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using Json = nlohmann::json;
using platform::NetworkReachability;

/// Thrown by a member's reader; the loader says which member it was.
struct WrongValue {};

// A value that is neither null nor a T makes get throw, which TryRead catches.
template <class T>
std::optional<T> Nullable(const Json& value) {
  return value.is_null() ? std::nullopt : std::optional(value.get<T>());
}

// The range is tested on the JSON number, before the conversion, so a huge value can't overflow an
// int. Fractions are cut for an int: 1.5 gives 1, while 0.5 is refused for being below 1.
template <class T>
T Positive(const Json& value) {
  constexpr double kLargest = 1e9;
  if (!value.is_number() || value < 1 || value > kLargest) throw WrongValue{};
  return value.get<T>();
}

// A value that isn't a string equals none of these, so it ends at the throw as well.
NetworkReachability ReadNetwork(const Json& value) {
  if (value == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (value == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (value == "none") return NetworkReachability::NotReachable;
  throw WrongValue{};
}

DeviceProfile::Mediation ReadMediation(const Json& value) {
  using enum DeviceProfile::Mediation;
  if (value == "fill") return Fill;
  if (value == "noFill") return NoFill;
  if (value == "showFails") return ShowFails;
  if (value == "capped") return Capped;
  if (value == "silent") return Silent;
  throw WrongValue{};
}

platform::DeviceLocale ReadLocale(const Json& value) {
  const auto locale = ParseLocale(value.get<std::string>());
  if (!locale) throw WrongValue{};
  return *locale;
}

// The reader is a plain function pointer, so the table's lambdas can't capture anything. The
// expected text completes the sentence "... must be ...".
struct Member {
  std::string_view name;
  std::string_view expected;
  void (*read)(DeviceProfile&, const Json&);
};

// Members are found by name, so their order here has no effect. A new profile member needs an
// entry, or Load refuses files that contain it.
constexpr Member kMembers[] = {
    {"network", R"("lan", "carrier" or "none")",
     [](DeviceProfile& p, const Json& v) { p.network = ReadNetwork(v); }},
    {"locale", R"(a language tag such as "en-US")",
     [](DeviceProfile& p, const Json& v) { p.locale = ReadLocale(v); }},
    {"memoryMegabytes", "a positive number",
     [](DeviceProfile& p, const Json& v) { p.memoryMegabytes = Positive<int>(v); }},
    {"dpi", "a positive number",
     [](DeviceProfile& p, const Json& v) { p.dpi = Positive<float>(v); }},
    {"limitAdTracking", "true or false",
     [](DeviceProfile& p, const Json& v) { v.get_to(p.limitAdTracking); }},
    {"advertisingId", "a string",
     [](DeviceProfile& p, const Json& v) { v.get_to(p.advertisingId); }},
    {"installedApps", "a list of strings",
     [](DeviceProfile& p, const Json& v) { v.get_to(p.installedApps); }},
    {"remoteConfig", "an object of strings, or null",
     [](DeviceProfile& p, const Json& v) { p.remoteConfig = Nullable<StringMap>(v); }},
    {"pushToken", "a string or null",
     [](DeviceProfile& p, const Json& v) { p.pushToken = Nullable<std::string>(v); }},
    {"launchExtras", "an object of strings, or null",
     [](DeviceProfile& p, const Json& v) { p.launchExtras = Nullable<StringMap>(v); }},
    {"openedFromNotification", "a string or null",
     [](DeviceProfile& p, const Json& v) { p.openedFromNotification = Nullable<std::string>(v); }},
    {"mediation", R"("fill", "noFill", "showFails", "capped" or "silent")",
     [](DeviceProfile& p, const Json& v) { p.mediation = ReadMediation(v); }},
    {"adRevenue", "a number or null",
     [](DeviceProfile& p, const Json& v) { p.adRevenue = Nullable<double>(v); }},
    {"conversionData", "an object of strings, or null",
     [](DeviceProfile& p, const Json& v) { p.conversionData = Nullable<StringMap>(v); }},
    {"conversionDelay", "a number",
     [](DeviceProfile& p, const Json& v) { v.get_to(p.conversionDelay); }},
    {"socialNetworkStarts", "true or false",
     [](DeviceProfile& p, const Json& v) { v.get_to(p.socialNetworkStarts); }},
};

// A failed reader may leave the profile partly changed, which does no harm because Load then
// throws and drops it.
bool TryRead(const Member& member, const Json& value, DeviceProfile& profile) {
  try {
    member.read(profile, value);
    return true;
  } catch (const Json::exception&) {
    return false;
  } catch (const WrongValue&) {
    return false;
  }
}

// True for an empty text, so callers check the length themselves.
bool IsLetters(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

DeviceProfile DeviceProfile::Load(const std::filesystem::path& path) {
  const auto error = [&](std::string_view what) {
    return std::runtime_error(fmt::format("device profile {}: {}", path.string(), what));
  };
  std::ifstream file(path);
  // On Linux a directory can be opened as a stream and fails only when read, hence the separate
  // test.
  if (!file || std::filesystem::is_directory(path)) throw error("cannot be read");
  // Broken JSON gives a discarded value instead of an exception. That isn't an object, so it gets
  // the same message as a file holding, say, a list.
  const Json json = Json::parse(file, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw error("is not a JSON object");

  // Members that the file leaves out keep the defaults set here.
  DeviceProfile profile;
  for (const auto& [name, value] : json.items()) {
    const Member* member = std::ranges::find(kMembers, name, &Member::name);
    // Dumping the name as JSON adds the quotes and escapes control characters, which keeps the
    // message on one line.
    if (member == std::end(kMembers)) throw error("unknown member " + Json(name).dump());
    if (!TryRead(*member, value, profile)) {
      throw error(fmt::format("\"{}\" must be {}", name, member->expected));
    }
  }
  return profile;
}

std::optional<platform::DeviceLocale> ParseLocale(std::string_view name) {
  // Drops the encoding and modifier: "de_AT.UTF-8" becomes "de_AT". Without either, find_first_of
  // gives npos and the whole name stays.
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find_first_of("-_"));
  // Refuses names that are no language, such as "C" and "POSIX", by their length.
  if (language.size() < 2 || language.size() > 3 || !IsLetters(language)) return std::nullopt;

  platform::DeviceLocale locale;
  for (const char c : language) locale.language += static_cast<char>(std::tolower(c));
  // A script may stand between the two, as in "zh-Hans-CN".
  const std::string_view last = name.substr(name.find_last_of("-_") + 1);
  // Without a separator, last is the whole name, and the first test keeps "de" from becoming the
  // country DE as well. An ending that isn't two letters, as in "zh-Hans" or "es-419", is left
  // out, and the language is still returned.
  if (last.size() < name.size() && last.size() == 2 && IsLetters(last)) {
    for (const char c : last) locale.country += static_cast<char>(std::toupper(c));
  }
  return locale;
}

}  // namespace desktop
