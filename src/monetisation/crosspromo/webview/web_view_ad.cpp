/*
 * Shows one ad through static calls on its unit's Java class, and turns what comes back into
 * events. Show registers the unit's listener and passes the ad's identifier along; the outcome
 * arrives in OnExecutionResult, which counts the impression and raises Shown, or raises
 * ShowFailed. Clicks run as a detached coroutine that shares ownership of the ad.
 */
#include "monetisation/crosspromo/webview/web_view_ad.h"

#include <map>
#include <random>

#include "monetisation/crosspromo/webview/android_callback_handler.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json.h"

namespace Halvex::CrossPromo {
namespace {

/// What a host page has in the place of its creative's path.
constexpr const char* kAssetPlaceholder = "$asset_path_0$";

/// Not from the engine's source: asking for an ad must not change how a level is dealt.
std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariants = "89ab";
  std::random_device random;
  // The layout of a version 4 UUID: the 4 stays, v becomes one of 8, 9, a or b, and x any hex
  // digit. A drawn digit is never v, so the second test can't replace it again.
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') place = kDigits[random() % kDigits.size()];
    if (place == 'v') place = kVariants[random() % kVariants.size()];
  }
  return guid;
}

}  // namespace

// The unit is kept by reference and must outlive the ad.
WebViewAd::WebViewAd(const WebViewUnit& unit, HostLink host, const AdData& element,
                     const std::string& placement)
    : unit_(unit),
      host_(std::move(host)),
      identifier_(NewGuid()),
      localHostAssetUrl_(element.LocalHostAssetUrl()),
      localContentAssetUrl_(element.LocalContentAssetUrl()),
      currentlyDisplayedAdInfo_(element.DisplayedAt(placement)) {}

void WebViewAd::Show() {
  if (isDestroyed_) return RefuseDestroyedAd();
  const std::string content = Json::SerializeToString(
      std::map<std::string, std::string>{{kAssetPlaceholder, localContentAssetUrl_}});
  Log::InfoFormat("[CP] Show {0} with id {1}.\nHost asset {2}\nContents:{3}", unit_.noun,
                  identifier_, localHostAssetUrl_, content);
  // The listener goes first: the platform may report before the show call has returned.
  const platform::JavaClass webView(unit_.javaClass);
  webView.CallStatic("SetAdEventListener", AndroidCallbackHandler(unit_.handleAdEvent));
  webView.CallStatic(unit_.showMethod, identifier_, localHostAssetUrl_, content);
}

// Needs an ad that a shared_ptr owns; otherwise shared_from_this throws.
void WebViewAd::Click() { RunClick(shared_from_this()).Detach(); }

// Static, with the owner as a parameter: the coroutine's frame then keeps the ad alive across the
// await, even if the controller lets go of it.
engine::Task<> WebViewAd::RunClick(std::shared_ptr<WebViewAd> ad) {
  try {
    const auto chain = ad->host_.ExecuteClickAsync(ad->unit_.adUnit, ad->currentlyDisplayedAdInfo_);
    co_await chain;
    ad->Clicked.Raise();
  } catch (const engine::TaskCanceled&) {
    // The app is quitting.
  } catch (const std::exception& error) {
    // Nobody awaits the detached task, so errors are reported here.
    LogClickError(error);
  }
}

void WebViewAd::Impress() {
  // exchange returns the old value: the first caller gets false and goes on, and later or
  // concurrent ones get true and leave.
  if (impressionTracked_.exchange(true)) return;
  host_.ExecuteImpression(unit_.adUnit, currentlyDisplayedAdInfo_);
}

void WebViewAd::OnExecutionResult(bool success) {
  if (!success) return ShowFailed.Raise();
  Impress();
  Shown.Raise();
}

void WebViewAd::CallWebView(std::string_view method) const {
  platform::JavaClass(unit_.javaClass).CallStatic(method);
}

}  // namespace Halvex::CrossPromo
