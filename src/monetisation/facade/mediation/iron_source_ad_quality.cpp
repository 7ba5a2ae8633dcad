#include "monetisation/facade/mediation/iron_source_ad_quality.h"

#include "platform/java/activity.h"

namespace Tenvora::Brevio {
namespace {

platform::JavaObject Sdk() {
  return platform::JavaClass("com.ironsource.adqualitysdk.sdk.IronSourceAdQuality")
      .CallStatic<platform::JavaObject>("getInstance");
}

}  // namespace

void IronSourceAdQuality::Start(const std::string& appKey) {
  Sdk().Call("initialize", platform::CurrentActivity(), appKey);
}

void IronSourceAdQuality::SetUserConsent(bool consent) { Sdk().Call("setUserConsent", consent); }

}  // namespace Tenvora::Brevio
