/*
 * Builds camera-facing quads in world space, one for each stretch between neighbouring points,
 * into a shared batch.
 */
#include "engine/render/renderers/line_renderer.h"

#include <algorithm>

namespace engine {

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(std::max(count, 0), Vec3(0)); }

void LineRenderer::Submit(DrawList& list, const Material& material) const {
  Geometry& batch = list.Batch(material, sortingOrder);
  const Color color = material.GetColor();
  const Vec3 forward = list.View().rotation * kForward;
  for (std::size_t i = 1; i < positions_.size(); ++i) {
    const Vec3 stretch = positions_[i] - positions_[i - 1];
    const Vec3 sideways = glm::cross(forward, stretch);
    const float seenLength = glm::length(sideways);
    // Zero when the points coincide or the stretch runs straight along the view; there is no
    // sideways direction to divide by.
    if (seenLength == 0) continue;

    const Vec3 across = sideways * (width / 2 / seenLength);
    const Vec3 overhang = glm::normalize(stretch) * (width / 2);
    const Vec3 start = positions_[i - 1] - overhang;
    const Vec3 end = positions_[i] + overhang;
    // A stretch of length 1 at width 0.05 becomes 1.05 long with its overhangs, which is 21
    // widths.
    const Vec3 along = (end - start) / width;
    batch.AddQuad({start - across, along, {0, 0}, color}, {start + across, along, {0, 1}, color},
                  {end + across, along, {1, 1}, color}, {end - across, along, {1, 0}, color});
  }
}

}  // namespace engine
