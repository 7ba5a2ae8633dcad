#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace content {

/// Fills the view behind everything else, wherever its object is, with knitting. The "_MainTex" of
/// its material is the chart: one pixel to a stitch, as tall as the screen and repeated sideways.
engine::MeshRenderer& AddBackdrop(engine::GameObject& object);

}  // namespace content
