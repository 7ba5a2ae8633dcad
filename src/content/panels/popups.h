#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace content {

/// The store's web address, from store.json. Throws AssetError.
const std::string& StoreAddress();

void BuildRateUs(engine::GameObject& root);
void BuildNotifyPanel(engine::GameObject& root);

/// Adds the manager of the toasts that stay for a while.
void AddInGameNotification(engine::GameObject& scene);

}  // namespace content
