#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Defines the three Java classes that show cross-promotion ads. They report from the platform
/// thread.
void InstallWebViews(Handset& handset);

}  // namespace desktop
