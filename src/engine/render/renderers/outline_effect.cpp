#include "engine/render/renderers/outline_effect.h"

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// How far, in widths, a band is set back: far enough for the meshes to hide it between them.
constexpr float kSetBack = 8;

bool IsWithin(const GameObject* object, const GameObject& root) {
  while (object && object != &root) object = object->Parent();
  return object != nullptr;
}

}  // namespace

OutlineEffect::OutlineEffect() {
  // After the decals, so that no shadow falls on it.
  SetMaterial(Material::Create("outline", {.pass = Pass::Transparent, .cull = Cull::None}));
}

void OutlineEffect::AddBand(Color color, float width) {
  Material& band = bands_.emplace_back(*SharedMaterial());
  band.SetColor(color);
  band.SetFloat("_Width", width);
  band.SetFloat("_SetBack", width * kSetBack);
}

void OutlineEffect::Submit(DrawList& list, const Material&) const {
  for (const Renderer* renderer : All()) {
    const auto& material = renderer->SharedMaterial();
    if (!material || material->state.pass != Pass::Solid) continue;
    if (!IsWithin(&renderer->Owner(), Owner())) continue;
    if (!dynamic_cast<const MeshRenderer*>(renderer)) continue;
    for (const Material& band : bands_) renderer->Submit(list, band);
  }
}

}  // namespace engine
