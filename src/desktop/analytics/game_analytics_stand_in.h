#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Provides GameAnalytics, recorded under that name.
void InstallGameAnalytics(Handset& handset);

}  // namespace desktop
