#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/storage/json_asset.h"

namespace content {

/// The text of the shipped translation table. Throws AssetError when it has a fault.
const std::string& Translations();

/// The text key that a data file names. Throws AssetError when the shipped table lacks it.
std::string ReadTextKey(const engine::JsonAsset& value);

/// Adds the child "LocalizationManager", which reads the shipped table, unless an earlier scene
/// has left one.
void AddLocalisation(engine::GameObject& parent);

}  // namespace content
