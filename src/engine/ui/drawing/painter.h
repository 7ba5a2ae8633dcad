#pragma once

#include <memory>
#include <vector>

#include "engine/core/fingerprint.h"
#include "engine/render/geometry/mesh.h"
#include "engine/render/materials/shader.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/layout/placement.h"

namespace engine {

/// The points p for which dot(normal, p) >= offset.
struct HalfPlane {
  Vec2 normal;
  float offset;
};

/// How a patch is put down.
struct Brush {
  Color color;
  /// Uses only the patch's alpha.
  bool silhouette = false;
  /// Only what lies within all of these, in the element's space, is drawn.
  std::vector<HalfPlane> cuts;
};

/// Gathers a frame's quads and draws them with one call for each change of texture. Clipping is
/// done on the quads, so that it costs no further call.
class Painter {
 public:
  Atlas atlas;

  void BeginFrame();
  /// Stretches the patch over a rectangle of the element's space.
  void Quad(const Placement& placement, const Rect& rect, const Patch& patch, const Brush& brush);
  /// Draws what was gathered into the current target.
  void EndFrame(Pixels screenSize);
  /// All that EndFrame reads but the screen's size.
  void AddTo(Fingerprint& fingerprint) const;

 private:
  struct Batch {
    const Texture* texture = nullptr;
    std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
  };

  Geometry& BatchFor(const Texture& texture);

  std::shared_ptr<Shader> shader_;
  /// Kept from frame to frame, with their buffers.
  std::vector<Batch> batches_;
  std::size_t batchesUsed_ = 0;
};

/// The placement moved by less than a pixel so that a point of the element lies on a pixel's
/// corner, which keeps pictures sharp. An element that is being scaled or turned is left alone.
Placement SnappedAt(Placement placement, Vec2 point);

}  // namespace engine
