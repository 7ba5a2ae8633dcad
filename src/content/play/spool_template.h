#pragma once

#include "engine/scene/templates.h"

namespace content {

/// A ThreadRoll with every skin, standing on its origin and leaning toward the play camera.
engine::Template SpoolTemplate();

/// A ThreadLoose.
engine::Template LooseThreadTemplate();

}  // namespace content
