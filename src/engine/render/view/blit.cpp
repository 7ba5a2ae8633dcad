/*
 * Draws a full-screen quad with a copied material, which leaves the caller's material and its
 * state unchanged.
 */
#include "engine/render/view/blit.h"

#include "engine/render/view/draw_list.h"

namespace engine {

void Blit(const std::shared_ptr<Texture>& source, const Material* material) {
  Material pass = material ? *material : Material(Shader::Load(Shader::kCopy));
  pass.state = kOverwrite;
  pass.SetTexture(source);
  pass.SetVector("_TexelSize", {1.0f / Vec2(source->Size()), 0, 0});
  pass.Apply();
  FullScreenMesh().Draw();
}

}  // namespace engine
