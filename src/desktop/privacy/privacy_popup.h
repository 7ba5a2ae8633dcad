#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Defines the publisher's privacy popup: the modal screen "PrivacyPopup", which only its button
/// "accept" closes. The engine draws it, so pausing the engine here means stopping the game's time.
void InstallPrivacyPopup(Handset& handset);

}  // namespace desktop
