#pragma once

#include "desktop/handset/handset.h"

namespace desktop {

/// Provides Device, Haptics and UrlOpener. The last two are recorded under those names.
void InstallDevice(Handset& handset);

/// Provides Notifications, recorded under that name. A sent notification's arguments are its
/// channel and an object whose "delaySeconds" says when it is due.
void InstallNotifications(Handset& handset);

}  // namespace desktop
