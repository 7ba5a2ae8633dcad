#pragma once

#include <memory>

#include "engine/render/geometry/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  /// The mesh, which others may share.
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The box around the mesh, in the world.
  Bounds WorldBounds() const;

  void Submit(DrawList& list, const Material& material) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

/// Gives the object a renderer of the mesh; with no material, the shared lit one.
MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> material = nullptr);

}  // namespace engine
