/*
 * Hands a shared mesh to the draw list under its object's world matrix; a renderer without a mesh
 * adds nothing.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh, a default box is transformed instead.
  return (mesh_ ? mesh_->LocalBounds() : Bounds{}).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list, const Material& material) const {
  if (mesh_) list.Add(*mesh_, material, Owner().WorldMatrix(), sortingOrder);
}

MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> material) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  // A renderer added here therefore has a material even if the caller passes null.
  renderer.SetMaterial(material ? std::move(material) : Material::SharedLit());
  return renderer;
}

}  // namespace engine
