#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/java/messages.h"
#include "sdk_core/privacy/views/i_consent_view.h"

namespace Halvex::Privacy {

/// Hears from the platform's popup when it closes.
class PrivacyPolicyViewController : public engine::Component, public platform::MessageReceiver {
 public:
  void NativePopupClosed() { PopupClosed.Raise(); }
  bool OnPlatformMessage(std::string_view method, const std::string& argument) override;

  engine::Event<> PopupClosed;
};

/// The platform's terms-of-service and privacy-policy popup. It can only be accepted, so every
/// state that it is shown comes back as Granted.
class PrivacyPolicyView : public engine::Lifetime, public IConsentView {
 public:
  static constexpr char ProxyObjectName[] = "core_default_pp_tos_view";

  ConsentType SupportedConsentTypes() const override {
    return Without(ConsentType::All, ConsentType::AdvertisingIdentifier);
  }
  engine::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override;

 private:
  void OnPopupClosed();

  /// Set while the popup is open.
  std::optional<engine::TaskSource<bool>> taskCompletionSource_;
};

}  // namespace Halvex::Privacy
