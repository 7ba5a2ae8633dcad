/*
 * Tracks whether the material is this renderer's own copy, so that it is copied once at most per
 * material set.
 */
#include "engine/render/renderers/renderer.h"

namespace engine {

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Setting the same material again keeps the ownership.
  if (material == material_) return;
  material_ = std::move(material);
  ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
  if (!ownsMaterial_) {
    material_ = (material_ ? material_ : Material::SharedLit())->Copy();
    ownsMaterial_ = true;
  }
  return material_;
}

}  // namespace engine
