#pragma once

#include <string>
#include <string_view>

#include "platform/java/java.h"

namespace platform {

/// The Java class that hosts the engine. Its static field "currentActivity" is the app's activity.
inline constexpr std::string_view kPlayerClass = "com.skeinora.engine.Player";

/// The app's current activity. Safe from any thread.
JavaObject CurrentActivity();

/// Whether the package manager has a launch intent for `package`. A failing call counts as "no".
/// Safe from any thread.
bool IsPackageInstalled(const std::string& package);

}  // namespace platform
