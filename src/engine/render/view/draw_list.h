#pragma once

#include <memory>
#include <vector>

#include "engine/core/fingerprint.h"
#include "engine/render/geometry/mesh.h"
#include "engine/render/materials/material.h"

namespace engine {

class Camera;

/// Where a picture is taken from.
struct Viewpoint {
  Mat4 viewProjection{1};
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec2 pixelSize{1};

  static Viewpoint Of(const Camera& camera);
};

/// Gathers what renderers want drawn, and draws it in the cheapest order that looks right.
/// Meshes and materials are borrowed: they must last until Draw.
class DrawList {
 public:
  /// Empties the list for a new picture.
  void Begin(const Viewpoint& viewpoint);
  const Viewpoint& View() const { return viewpoint_; }

  /// Within a pass, a lower `order` is drawn first.
  void Add(const Mesh& mesh, const Material& material, const Mat4& model, int order = 0);
  /// Geometry to append world-space triangles to. All who ask with the same order and materials
  /// that differ only in "_Color" share one draw, so each puts its colour into its vertices.
  Geometry& Batch(const Material& material, int order = 0);

  /// Forgets the meshes that lie wholly to one side of the view.
  void DropWhatIsOutOfView();
  /// Draws into the current target.
  void Draw();
  /// All that Draw reads.
  void AddTo(Fingerprint& fingerprint) const;

 private:
  struct Item {
    const Mesh* mesh;
    const Material* material;
    Mat4 model;
    int order;
    float distance;
    bool batched = false;
  };

  static bool DrawsBefore(const Item& a, const Item& b);

  Viewpoint viewpoint_;
  std::vector<Item> items_;
  /// Kept from frame to frame, with their buffers. `batchItems_` indexes the items that use them.
  std::vector<std::unique_ptr<Mesh>> batches_;
  std::vector<std::size_t> batchItems_;
};

/// The quad that a shader built on include/screen.glsl stretches over its whole target.
const Mesh& FullScreenMesh();

}  // namespace engine
