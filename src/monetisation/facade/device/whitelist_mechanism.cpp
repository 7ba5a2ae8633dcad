/*
 * Tells whether certain apps are installed by asking the platform for their package names on each
 * call, with no caching. Initialize publishes the component in app state, where Instance finds it;
 * a later Initialize on another component replaces the earlier one.
 */
#include "monetisation/facade/device/whitelist_mechanism.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "platform/java/activity.h"

namespace Tenvora::Brevio {
namespace {

using Current = engine::Handle<WhitelistMechanism>;

constexpr const char* kSocialApps[] = {"com.facebook.orca", "com.facebook.mlite",
                                       "com.facebook.lite", "com.facebook.katana"};

}  // namespace

WhitelistMechanism* WhitelistMechanism::Instance() { return engine::AppState<Current>().Get(); }

void WhitelistMechanism::Initialize() { engine::AppState<Current>() = this; }

bool WhitelistMechanism::IsFbInstalled() const {
  // One installed package is enough; the search stops there.
  return std::ranges::any_of(kSocialApps, [this](const char* package) { return HasApp(package); });
}

bool WhitelistMechanism::HasApp(const std::string& package) const {
  return platform::IsPackageInstalled(package);
}

}  // namespace Tenvora::Brevio
