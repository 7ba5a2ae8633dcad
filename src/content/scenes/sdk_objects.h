#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Adds the consent gate and returns the main object, which stays inactive until the player has
/// accepted the privacy policy.
engine::GameObject& AddGatedMainObject(engine::GameObject& scene);

/// Adds the SDK manager, the starters of the analytics SDKs, and the reminders. They go before
/// anything that reports an event when it starts.
void AddSdkObjects(engine::GameObject& main);

}  // namespace content
