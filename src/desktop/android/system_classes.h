#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Defines the player class with its activity (launch intent, package manager, display),
/// "android.util.DisplayMetrics", "java.util.Locale", "java.lang.String" and
/// "java.lang.Exception".
void InstallSystemClasses(Handset& handset);

}  // namespace desktop
