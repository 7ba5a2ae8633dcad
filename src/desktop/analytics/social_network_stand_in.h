#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Provides SocialNetwork, recorded under that name.
void InstallSocialNetwork(Handset& handset);

}  // namespace desktop
