#pragma once

#include <memory>
#include <string_view>

#include "engine/render/materials/render_texture.h"
#include "engine/render/renderers/renderer.h"

namespace game {

/// Lets the mesh on its object be painted. The object needs a renderer and a collider, and the mesh
/// texture coordinates that don't overlap. Its paint is lost when it is disabled.
class Paintable : public engine::Component {
 public:
  using Canvas = std::shared_ptr<engine::RenderTexture>;

  static constexpr int TEXTURE_SIZE = 1024;
  static constexpr std::string_view maskTextureID = "_MaskTexture";

  /// How many pixels the paint is carried beyond the border of a texture island.
  float extendsIslandOffset = 1;

  /// The paint, multiplied by its alpha.
  const Canvas& getMask() const { return maskRenderTexture; }
  /// Opaque wherever the mesh uses the texture.
  const Canvas& getUVIslands() const { return uvIslandsRenderTexture; }
  /// The paint, carried beyond the islands' borders so that no seam shows.
  const Canvas& getExtend() const { return extendIslandsRenderTexture; }
  /// A copy of the paint, which the brush reads while it draws.
  const Canvas& getSupport() const { return supportTexture; }
  engine::Renderer& getRenderer() const { return *rend; }

 private:
  static Canvas NewCanvas();

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  Canvas maskRenderTexture = NewCanvas();
  Canvas extendIslandsRenderTexture = NewCanvas();
  Canvas uvIslandsRenderTexture = NewCanvas();
  Canvas supportTexture = NewCanvas();
  engine::Handle<engine::Renderer> rend;
};

}  // namespace game
