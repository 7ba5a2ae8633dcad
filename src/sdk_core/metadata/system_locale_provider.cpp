/*
 * Works out the device's culture and region and keeps them in app state. Initialize prefers Java's
 * default locale and falls back to the platform's device locale, and codes that ICU does not list
 * are rejected. Later reads come from that state, except that a missing region is worked out anew
 * on each call.
 */
#include "sdk_core/metadata/system_locale_provider.h"

#include <optional>

#include <unicode/locid.h>

#include "engine/core/app_state.h"
#include "platform/device/device.h"
#include "platform/java/java.h"
#include "platform/platform.h"

namespace Halvex::Metadata {
namespace {

using platform::DeviceLocale;

// An empty region means that none was recognised, or that Initialize has not run; RegionInfo then
// falls back.
struct SystemLocale {
  Culture culture;
  std::optional<Region> region;
};

// ICU ends its code arrays with a null pointer, which stops the search. The comparison is exact,
// so "at" does not match "AT".
bool IsListed(const char* const* codes, const std::string& code) {
  while (*codes && code != *codes) ++codes;
  return *codes != nullptr;
}

// An empty country is not in the list either, so a locale without one yields no region.
std::optional<Region> RegionNamed(const std::string& country) {
  if (!IsListed(icu::Locale::getISOCountries(), country)) return std::nullopt;
  return Region{country};
}

/// The culture of language and country, else of the language alone.
std::optional<Culture> CultureOf(const DeviceLocale& locale) {
  if (!IsListed(icu::Locale::getISOLanguages(), locale.language)) return std::nullopt;
  const bool hasCountry = RegionNamed(locale.country).has_value();
  // "de" with "AT" gives the name "de-AT"; "es" with "419", which is not an ISO country, gives
  // just "es".
  return Culture{hasCountry ? locale.language + "-" + locale.country : locale.language,
                 locale.language};
}

DeviceLocale CurrentLocale() {
  const auto* device = platform::Find<platform::Device>();
  return device ? device->Locale() : DeviceLocale{};
}

/// Where the device's own settings put it, or else where its language is mostly spoken.
Region CurrentRegion() {
  const DeviceLocale current = CurrentLocale();
  if (const auto region = RegionNamed(current.country)) return *region;
  // ICU adds the likeliest script and country: "de" becomes German in Latin script in Germany,
  // hence "DE". The country stays empty if ICU can add none.
  icu::Locale likely(current.language.c_str());
  UErrorCode status = U_ZERO_ERROR;
  likely.addLikelySubtags(status);
  return {likely.getCountry()};
}

// Any Java failure or a null locale becomes an empty result, so that Initialize can fall back
// instead of failing.
std::optional<DeviceLocale> ReadJavaLocale() {
  try {
    const auto locale =
        platform::JavaClass("java.util.Locale").CallStatic<platform::JavaObject>("getDefault");
    if (!locale) return std::nullopt;
    std::string country = locale.Call<std::string>("getCountry");
    return DeviceLocale{locale.Call<std::string>("getLanguage"), std::move(country)};
  } catch (const platform::JavaError&) {
    return std::nullopt;
  }
}

}  // namespace

void SystemLocaleProvider::Initialize() {
  // The fallback is evaluated even when the Java read succeeds, since value_or takes its argument
  // ready-made.
  const DeviceLocale locale = ReadJavaLocale().value_or(CurrentLocale());
  // An unlisted language leaves the invariant culture, yet its country is still judged on its own.
  engine::AppState<SystemLocale>() = {CultureOf(locale).value_or(Culture{}),
                                      RegionNamed(locale.country)};
}

Culture SystemLocaleProvider::CultureInfo() { return engine::AppState<SystemLocale>().culture; }

Region SystemLocaleProvider::RegionInfo() {
  const auto& region = engine::AppState<SystemLocale>().region;
  return region ? *region : CurrentRegion();
}

}  // namespace Halvex::Metadata
