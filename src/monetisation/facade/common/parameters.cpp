/*
 * Answers settings by key from two sources: the remote config service, consulted on each lookup,
 * and the packaged property list, which LoadLocal parses into app state. Until LoadLocal has run,
 * local lookups search an empty map, so it has to come first. Values stay text; ParseInt and
 * ParseFloat turn them into numbers and refuse what doesn't fit.
 */
#include "monetisation/facade/common/parameters.h"

#include <cmath>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/storage/resources.h"
#include "monetisation/facade/common/property_list.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/fields/scalar_text.h"
#include "sdk_core/runtime/logging/log.h"

namespace Tenvora::Brevio {

using namespace Halvex;
using Firebase::IFirebaseRemoteConfigService;

namespace {

constexpr std::string_view kPropertyList = "Android/AndroidConfiguration.plist";

struct LocalConfiguration {
  PropertyList values;
};

}  // namespace

void Parameters::LoadLocal() {
  auto values = ParsePropertyList(engine::Resources::TryRead(kPropertyList).value_or(""));
  if (!values) {
    Log::ErrorFormat("BVSDK :: LoadConfiguration :: {0} is missing or not a dictionary",
                     kPropertyList);
  }
  engine::AppState<LocalConfiguration>().values = std::move(values).value_or(PropertyList());
}

std::string Parameters::Get(std::string_view key) {
  const std::string remote = Remote(key);
  // An empty remote value counts as absent, so remote config can't blank out a local setting.
  return remote.empty() ? Local(key) : remote;
}

std::string Parameters::Remote(std::string_view key) {
  // Covers an absent service too, so the dereference below can't meet null.
  if (!IsRemoteLoaded()) return "";
  const auto& values = Core::GetService<IFirebaseRemoteConfigService>()->RemoteConfig();
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

bool Parameters::IsRemoteLoaded() {
  const auto service = Core::GetService<IFirebaseRemoteConfigService>();
  return service && service->IsRemoteConfigLoaded();
}

std::optional<std::string> Parameters::FindLocal(std::string_view key) {
  const PropertyList& values = engine::AppState<LocalConfiguration>().values;
  const auto found = values.find(key);
  // Only a missing key gives none. A key whose value is "" still gives a value, so Required
  // doesn't log it.
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::string Parameters::Required(std::string_view key) {
  if (const auto value = FindLocal(key)) return *value;
  Log::WarningFormat("BVSDK :: GetLocalParameter :: {0} has no \"{1}\"", kPropertyList, key);
  return "";
}

std::optional<int> ParseInt(std::string_view text) {
  long long value = 0;
  // Reads into the wider type first: 3000000000 fits long long but not int, so it gives none
  // instead of a wrapped number.
  if (!ScalarText::Read(text, value) || !std::in_range<int>(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  if (!ScalarText::Read(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace Tenvora::Brevio
