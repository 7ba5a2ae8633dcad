#pragma once

#include "engine/render/renderers/mesh_renderer.h"

namespace content {

/// Builds a square wooden hoop with its screw and its shadow, around cloth that lies in the
/// object's xy plane. The cloth's uv run from 0 to 1 across `pictureSize`. The hoop
/// must not move afterwards. Returns the cloth.
engine::MeshRenderer& BuildHoop(engine::GameObject& hoop, float pictureSize);

}  // namespace content
