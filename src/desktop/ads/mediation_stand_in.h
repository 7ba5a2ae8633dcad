#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Provides AdMediation, recorded under that name, which shows test ads as the profile's
/// `mediation` says. Also defines the ad networks' own Java classes.
void InstallMediation(Handset& handset);

}  // namespace desktop
