#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Provides Attribution, recorded under that name, which answers with the profile's
/// `conversionData`.
void InstallAttribution(Handset& handset);

}  // namespace desktop
