#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Defines the publisher's two Java classes that read the advertising id.
void InstallAdvertisingId(Handset& handset);

}  // namespace desktop
