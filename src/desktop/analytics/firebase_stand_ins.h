#pragma once

#include <string>

#include "desktop/handset/handset.h"

namespace desktop {

/// Defines the publisher's Java classes for analytics, remote config, push messages and crash
/// reports. All their calls are recorded.
void InstallFirebase(Handset& handset);

/// Hands a push message, as JSON text, to the running app.
void DeliverPushMessage(Handset& handset, std::string messageJson);
void DeliverPushToken(Handset& handset, std::string token);

}  // namespace desktop
