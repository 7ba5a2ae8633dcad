#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Provides PlayAnalytics, recorded under that name.
void InstallPlayAnalytics(Handset& handset);

}  // namespace desktop
