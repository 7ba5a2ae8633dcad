/*
 * Shows a Java popup with the terms of service and the privacy policy, and suspends the caller's
 * task until the popup reports that it has closed. Show subscribes to a controller proxy, opens
 * the popup and waits. The platform's message reaches the controller, whose event runs
 * OnPopupClosed, and that completes the task source and lets Show go on. The task source doubles
 * as the mark that a popup is open.
 */
#include "sdk_core/privacy/views/privacy_policy_view.h"

#include "platform/java/java.h"
#include "sdk_core/metadata/i_application_metadata_service.h"
#include "sdk_core/privacy/views/privacy_policy_view_config_node.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/threading/native_proxy_utility.h"

namespace Halvex::Privacy {
namespace {

using Native::NativeProxyUtility;
using Node = PrivacyPolicyViewConfigNode;

void ShowNativePopup() {
  auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
  // Without a metadata service both addresses are empty, and the popup is still shown.
  const std::string ppUrl = metadata ? metadata->GetPrivacyPolicyUrl() : "";
  const std::string tosUrl = metadata ? metadata->GetTermsOfServiceUrl() : "";
  const auto node = Core::Config().GetDeserializedPropertyTree<Node>(Node::kKey);

  const platform::JavaClass popup("com.tenvora.privacy.PrivacyPopup");
  popup.CallStatic("ConfigureTosAndPrivacyPolicyPopup", node->pauseEngineWhenDisplayingPopup);

  auto* localization = Core::GetService<Localization::ILocalizationService>();
  if (node->useLocalizationModule && !localization) {
    Log::Error(
        "There is no Localization module in the project. Check your Privacy Policy View Config "
        "Node.");
  }
  // A localised text needs both the setting and the service. With either absent the fixed text is
  // used, so the error logged above doesn't keep the popup from opening.
  const auto text = [&](const std::string& key, const std::string& fixed) {
    return node->useLocalizationModule && localization ? localization->GetString(key) : fixed;
  };
  // The arguments go by position, so their order is part of the contract with the Java method: the
  // terms address comes before the policy address.
  popup.CallStatic("ShowTosAndPrivacyPolicyPopup", text(node->popupTitleKey, node->popupTitleText),
                   text(node->popupContentKey, node->popupContentText),
                   text(node->termsOfServiceButtonLabelKey, node->termsOfServiceButtonLabelText),
                   text(node->privacyPolicyButtonLabelKey, node->privacyPolicyButtonLabelText),
                   text(node->acknowledgeButtonLabelKey, node->acknowledgeButtonLabelText), tosUrl,
                   ppUrl, text(node->cancelMessageKey, node->cancelMessageText));
}

}  // namespace

bool PrivacyPolicyViewController::OnPlatformMessage(std::string_view method, const std::string&) {
  if (method != "NativePopupClosed") return false;
  NativePopupClosed();
  return true;
}

engine::Task<ConsentViewResult> PrivacyPolicyView::Show(std::vector<ConsentState> states) {
  if (taskCompletionSource_) {
    co_return ConsentViewResult("Can't show multiple consent screens at once");
  }
  // The task is taken and the handler subscribed before the popup opens, so that even a prompt
  // close finds both in place.
  const engine::Task<bool> closed = taskCompletionSource_.emplace().GetTask();
  NativeProxyUtility::GetOrAddNativeProxy<PrivacyPolicyViewController>(ProxyObjectName)
      .PopupClosed.Add(*this, &PrivacyPolicyView::OnPopupClosed);
  ShowNativePopup();
  co_await closed;

  // Cleared only after the wait, which lets this view be shown again. The close message brings no
  // choice with it, so a state that came in as Denied also leaves as Granted.
  taskCompletionSource_.reset();
  for (ConsentState& state : states) state.status = ConsentStatus::Granted;
  co_return ConsentViewResult(std::move(states));
}

void PrivacyPolicyView::OnPopupClosed() {
  // Another view that waited for the same popup may have removed the proxy already.
  if (auto* proxy =
          NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(ProxyObjectName)) {
    proxy->PopupClosed.Remove(*this);
  }
  NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(ProxyObjectName);
  // A copy: completing it may end this view.
  if (const auto completion = taskCompletionSource_) completion->SetResult(true);
}

}  // namespace Halvex::Privacy
