#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace content {

/// The text of the shipped translation table. Throws AssetError when it has a fault.
const std::string& Translations();

/// Adds the child "LocalizationManager", which reads the shipped table, unless an earlier scene
/// has left one.
void AddLocalisation(engine::GameObject& parent);

}  // namespace content
