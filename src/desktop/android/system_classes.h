#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Defines the player class with its activity (launch intent, package manager, display), the
/// standard classes that the app names (such as "java.util.Locale" and "android.os.Looper"), and
/// the country lookup.
void InstallSystemClasses(Handset& handset);

}  // namespace desktop
