#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace content {

/// Adds the base and the ornament of the skin that assets/collection.json calls `name`, as an
/// inactive child of a spool's `reelObjects`. Throws AssetError for a name that has no model.
engine::GameObject& AddStandSkin(engine::GameObject& reelObjects, const std::string& name);

}  // namespace content
