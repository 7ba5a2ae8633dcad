/*
 * Opens what an ad's click leads to, in two ways that are split by whether the ad has an
 * alternative address. One target asks the tracking address where it leads and turns store pages
 * into market addresses; the other opens an address as it stands. Both go through Open, which
 * throws for a scheme it doesn't accept.
 */
#include "monetisation/crosspromo/targets/click_targets.h"

#include "monetisation/crosspromo/config/cross_promo_config_node.h"
#include "monetisation/crosspromo/targets/http_client.h"
#include "platform/device/url_opener.h"
#include "platform/platform.h"
#include "sdk_core/runtime/base/errors.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::CrossPromo {

using namespace engine;

namespace {

constexpr int kFound = 302;

void Open(const std::string& address) {
  const auto url = Url::Parse(address);
  if (!url || !(url->IsWeb() || url->scheme == "market")) {
    throw ArgumentException("Not a web or store address: '" + address + "'.");
  }
  platform::Get<platform::UrlOpener>().Open(address);
}

std::string AddressToOpen(const std::string& target, const std::string& storeHost) {
  const auto url = Url::Parse(target);
  if (!url || !url->IsWeb()) return target;
  if (!url->IsWithin(storeHost)) return url->text;
  return "market://details" + (url->query.empty() ? "" : "?" + url->query);
}

}  // namespace

void RedirectAndOpenStoreClickTarget::Initialize() {
  storeHost_ =
      Core::Config().GetDeserializedPropertyTree<StoreConfigNode>(StoreConfigNode::kKey)->webHost;
}

Task<bool> RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo info) {
  if (!info.alternativeClickUrl.empty() || info.clickTrackingUrl.empty()) co_return false;
  try {
    HttpRequest request = HttpRequest::Get(info.clickTrackingUrl);
    // The first answer itself is needed, because its Location header says where to go.
    request.followRedirects = false;
    const auto exchange = SendAsync(std::move(request));
    const HttpResponse response = co_await exchange;
    const std::string location(response.Header("Location"));
    // Only a 302 uses Location. After a 200 or a 301, say, the tracking address itself is opened.
    Open(AddressToOpen(response.status == kFound ? location : info.clickTrackingUrl, storeHost_));
    co_return true;
  } catch (const TaskCanceled&) {
    // The handler below would otherwise turn a cancellation into a plain false.
    throw;
  } catch (const std::exception&) {
    co_return false;
  }
}

Task<bool> DefaultClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo info) {
  if (info.alternativeClickUrl.empty()) {
    if (info.clickTrackingUrl.empty()) co_return false;
    Open(info.clickTrackingUrl);
    co_return true;
  }
  // Sent first but awaited last, so the alternative address opens without waiting for the server's
  // answer.
  const auto ping = SendAsync(HttpRequest::Get(info.clickTrackingUrl));
  Open(info.alternativeClickUrl);
  co_await ping;
  co_return true;
}

}  // namespace Halvex::CrossPromo
