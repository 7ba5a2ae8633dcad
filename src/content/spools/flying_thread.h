#pragma once

#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/scene/game_object.h"

namespace content {

struct FlyingThreadParts {
  /// The two ends, to be moved about the world.
  engine::GameObject* start;
  engine::GameObject* end;
  /// A strand that arcs between the ends. "_Color" dyes it; blend shape 0 whips it further.
  engine::BlendShapeRenderer* strand;
};

FlyingThreadParts AddFlyingThreadParts(engine::GameObject& root);

}  // namespace content
