/*
 * Owns the four textures that PaintManager draws into, binds two of them to the mesh's material
 * and releases all four when disabled.
 */
#include "gameplay/painting/paintable.h"

#include "gameplay/painting/paint_manager.h"

namespace game {

using namespace engine;

Paintable::Canvas Paintable::NewCanvas() {
  return std::make_shared<RenderTexture>(Pixels(TEXTURE_SIZE));
}

// On the first enabling rend is still null, so OnStart does the set-up; later ones do it here.
void Paintable::OnEnable() {
  // The islands went with the rest when it was disabled.
  if (rend) PaintManager::Instance().initTextures(*this);
}

void Paintable::OnStart() {
  rend = Owner().Get<Renderer>();
  rend->OwnMaterial()->SetTexture(maskTextureID, extendIslandsRenderTexture);
  PaintManager::Instance().initTextures(*this);
}

void Paintable::OnUpdate() { rend->OwnMaterial()->SetTexture(maskRenderTexture); }

void Paintable::OnDisable() {
  for (const Canvas& canvas : {getMask(), getExtend(), getUVIslands(), getSupport()})
    canvas->Release();
}

}  // namespace game
