/*
 * Drives the real service through whole runs: a loopback server is scripted, a configuration that
 * points at it is written, and the core starts against a simulated phone. Replies and the profile
 * are set before Start, because the service asks for its queue as part of the launch. Start tears
 * down an earlier run first, so one test can call it repeatedly, while the server keeps its
 * replies and its record of requests. The Await functions keep the run going until the service,
 * the log or the server shows what they look for.
 */
#include "monetisation/crosspromo/cross_promo_test.h"

#include <fmt/format.h>

#include "ad_server/ad_server.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "monetisation/crosspromo/register_types.h"
#include "sdk_core/assets/assets.h"
#include "sdk_core/firebase/register_types.h"
#include "sdk_core/metadata/register_types.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/privacy/register_types.h"

namespace Halvex::CrossPromo {

CrossPromoTest::CrossPromoTest() {
  for (const std::string type : {"PrivacyPolicy", "Analytics"}) {
    engine::Prefs::SetInt("consent_status_" + type, 1);
  }
  server.On("/page", Reply{.body = "<html>", .contentType = "text/html"});
  server.On("/api/event", Reply{});
  // No content: a test that offers nothing gets no ads, but its query still ends.
  server.On("/api/queue", Reply{.status = 204});
}

void CrossPromoTest::RegisterTypes() {
  Assets::RegisterTypes();
  Metadata::RegisterTypes();
  Privacy::RegisterTypes();
  Firebase::RegisterTypes();
  CrossPromo::RegisterTypes();
  Metadata::SystemLocaleProvider::Initialize();
}

void CrossPromoTest::Start(const std::string& crossPromo, const std::string& nubo) {
  Stop();
  // Doubled braces are literal ones to fmt. The texts go in as they are: crossPromo replaces the
  // default download limit, and nubo needs the comma added here because it follows other members.
  UseShippedConfig(fmt::format(
      R"({{"CoreAssets": {{"largestTemporaryResource": 1000000}},
          "CrossPromo": {{{}}},
          "CrossPromo.Nubo": {{"serviceUrl": "{}", "bannerHtmlContainer": "{}"{}}}}})",
      crossPromo.empty() ? R"("maximumConcurrentDownloads": 3)" : crossPromo, serviceUrl,
      server.Url("/page"), nubo.empty() ? "" : "," + nubo));
  Relaunch();
  // Cleared so that AwaitLog can't be satisfied by a line from the previous run.
  log.Clear();
  phone.emplace(profile, desktop::Phone::Mode::Simulated);
  if (!tellsAdvertisingId) {
    phone->Java().Define("com.halvex.gaid.GoogleAdvertisingId").Accept({"fetchAdvertisingIdInfo"});
  }
  StartCore();
  // A fatal assertion ends only Start itself; the test that called it goes on.
  ASSERT_TRUE(RunUntil(Core::IsInitialized));
}

void CrossPromoTest::Stop() {
  // The core goes first, while the phone it runs on still exists.
  ShutDownCore();
  phone.reset();
  Quit();
}

std::string CrossPromoTest::App(const std::string& name, const char* creative) {
  const std::filesystem::path file = ad_server::AdServer::Creatives() / creative;
  // A creative that doesn't exist is served as the text "damaged" under the type its extension
  // gives, so "missing.mp4" becomes a broken video.
  server.On("/" + name,
            Reply{.body = engine::ReadFile(file).value_or("damaged"),
                  .contentType = file.extension() == ".png" ? "image/png" : "video/mp4"});
  return fmt::format(R"({{"app_id": "{0}", "app_name": "The {0}", "app_type": "game",
                         "click_url": "{1}/click", "impression_url": null,
                         "assets": {{"html": "{1}/page", "video": "{1}/{0}", "standard": "{1}/{0}",
                                     "ipad": "{1}/wide"}}}})",
                     name, server.Url());
}

void CrossPromoTest::Offer(const std::string& unit, const Lines& elements) {
  server.On(
      "/api/queue",
      Reply{.body = fmt::format(R"({{"app": "com.kelvane.purlmoor", "ad_units": {{"{}": [{}]}}}})",
                                unit, fmt::join(elements, ","))});
}

bool CrossPromoTest::AwaitAd(AdUnit adUnit) {
  return RunUntil([=] { return Service().IsAdAvailable(adUnit); });
}

bool CrossPromoTest::AwaitLog(std::string_view text) {
  return RunUntil([&] { return log.Contains(text); });
}

bool CrossPromoTest::AwaitRequests(std::string_view path, size_t count) {
  return RunUntil([&] { return server.Requests(path).size() >= count; });
}

Lines CrossPromoTest::TakeOpened() {
  Lines opened;
  // For ["abc"], 7 characters long, substr(2, 3) leaves abc. Entries for other targets are taken
  // out as well and dropped.
  for (const auto& entry : phone->Journal().Take()) {
    // The arguments read ["address"].
    if (entry.target == "UrlOpener") opened.push_back(entry.args.substr(2, entry.args.size() - 4));
  }
  return opened;
}

}  // namespace Halvex::CrossPromo
