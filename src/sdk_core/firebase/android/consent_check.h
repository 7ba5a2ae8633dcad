#pragma once

#include <functional>

#include "engine/core/lifetime.h"

namespace Halvex::Firebase::Android {

/// Switches collection on or off by the analytics consent: now if that is decided, or else whenever
/// it changes while `owner` lives. Without a consent service nothing is switched.
void CheckAnalyticsConsent(const engine::Lifetime& owner, std::function<void(bool)> setEnabled);

}  // namespace Halvex::Firebase::Android
