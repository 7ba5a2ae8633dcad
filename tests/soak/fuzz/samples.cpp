/*
 * Builds well-formed JSON for the fuzz tests to spoil, each time as a json value that is dumped at
 * the end, so the keys come out sorted and with no space before their colons.
 */
#include "soak/fuzz/samples.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace soak {

using nlohmann::json;

std::string FullConfig() {
  json config = json::parse(*engine::ReadFile(engine::Paths::DefaultAssets() / "Core/config.json"));
  // A merge patch joins objects key by key and replaces lists and plain values whole, so the
  // shipped neighbours of these settings remain. They are spelt out because Mutator::Values can
  // only replace what the text holds.
  config.merge_patch(json::parse(R"({
    "servicesFacade": {"servicesConfig": {"assetsServiceType": "", "dataServiceType": ""}},
    "Halvex.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, Halvex": {
      "releaseBuildFilterSettings": {"autogenerateCategories": true},
      "customCategories": [{"category": "Default", "logTypeFilter": 6, "minimumPriority": 0}],
      "groupedCategories": [{"name": "Ads", "categories": [{"category": "Ads"}]}]},
    "activityConfig": {"activityStateKey": "activity"},
    "core_applicationMetadata": {"companyIndex": 0, "localizedUrls":
      [{"isoLanguageCode": "en", "privacyPolicyUrl": "http://127.0.0.1:8765/en"}]},
    "core.default_pp_screen": {"companyIndex": 0, "popupTitleText": "Hello {0}"},
    "CrossPromo": {
      "bannerConfiguration": {"defaultPlacementIdentifier": "Default", "adsDownloadedInAdvance": 1},
      "embeddedSquareConfiguration": {"behaviourOnClick": "Hide", "adsDownloadedInAdvance": 2}},
    "CrossPromo.Nubo": {"queryForBanners": true},
    "CrossPromo.Store": {"webHost": "localhost"},
    "CoreAssets": {"resources": [{"identifier": "logo", "variants": [
      {"identifier": "hd", "requiredVersion": 2, "serverRelativePath": "hd/logo",
       "streamingAssetsPath": "logo.png"}]}]}})"));
  return config.dump();
}

// The server comes without a slash at its end, as at adds one.
std::string QueueAnswer(std::string_view server) {
  const auto at = [&](const char* path) { return fmt::format("{}/{}", server, path); };
  // The creative is name, path and part of the id in one, so the app called picture has a picture
  // for its video.
  const auto app = [&](const char* creative, const std::string& impressionUrl) -> json {
    return {
        {"app_id", fmt::format("com.tenvora.{}", creative)},
        {"app_name", creative},
        {"app_type", "game"},
        {"click_url", at("click")},
        {"alternative_click_url", ""},
        {"impression_url", impressionUrl},
        {"assets", {{"html", at("page")}, {"video", at(creative)}, {"standard", at("picture")}}}};
  };
  // One app without an impression address and one with it, so every unit offers both cases.
  const json apps = json::array({app("video", ""), app("picture", at("seen"))});
  return json{
      {"app", "com.kelvane.purlmoor"},
      {"ad_units", {{"banner", apps}, {"video", apps}, {"interstitial", apps}, {"rewarded", apps}}}}
      .dump();
}

}  // namespace soak
