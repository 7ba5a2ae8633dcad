/*
 * Reaches the app's activity through the Java bridge and asks its package manager about other
 * apps.
 */
#include "platform/java/activity.h"

namespace platform {

JavaObject CurrentActivity() {
  return JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
}

bool IsPackageInstalled(const std::string& package) {
  try {
    const auto packageManager = CurrentActivity().Call<JavaObject>("getPackageManager");
    // A null intent converts to false, so a package without one counts as not installed.
    return static_cast<bool>(packageManager.Call<JavaObject>("getLaunchIntentForPackage", package));
  } catch (const JavaError&) {
    return false;
  }
}

}  // namespace platform
