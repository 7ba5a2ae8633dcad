/*
 * Builds a quad whose vertices carry all that the shader needs.
 */
#include "engine/render/renderers/soft_shape.h"

namespace engine {

void AddSoftShape(Geometry& geometry, SoftShape shape, Vec3 center, Vec3 right, Vec3 up,
                  Color color) {
  const auto corner = [&](float x, float y) {
    // The figure's number travels in the normal, so different figures can share a batch. The uv
    // runs from -1 to 1, with 0 at the center.
    return Vertex{center + right * x + up * y, Vec3(static_cast<float>(shape)), {x, y}, color};
  };
  geometry.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

}  // namespace engine
