/*
 * Declares the function that builds the language dialog under a root.
 */
#pragma once

#include "engine/scene/game_object.h"

namespace content {

void BuildLanguagePanel(engine::GameObject& root);

}  // namespace content
