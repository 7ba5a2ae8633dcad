#pragma once

#include "engine/render/geometry/mesh.h"

namespace engine {

/// The figures that shaders/soft_shape.glsl draws on a quad, with no texture.
enum class SoftShape { Paper, Dot, Sparkle, Shadow };

/// Adds a figure that reaches from `center` by `right` and by `up`, and as far the other way.
void AddSoftShape(Geometry& geometry, SoftShape shape, Vec3 center, Vec3 right, Vec3 up,
                  Color color);

}  // namespace engine
