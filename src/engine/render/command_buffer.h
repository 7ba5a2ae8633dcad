#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/render_texture.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/view/camera.h"

namespace engine {

/// A list of drawing steps into render textures, run on demand. Materials are read when it runs.
class CommandBuffer {
 public:
  std::string name;

  /// Directs the following draws into the texture, leaving its content as it is.
  void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  /// Draws the renderer with another material, as a camera sees it: by default the main one.
  void DrawRenderer(Renderer& renderer, std::shared_ptr<Material> material,
                    Handle<Camera> camera = nullptr);
  /// Copies a texture over another, through a material that gets it as "_MainTex" if one is given.
  /// The destination becomes the target.
  void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> destination,
            std::shared_ptr<Material> material = nullptr);

  /// Runs the steps now. Throws NoGlError.
  void Execute() const;
  void Clear();

 private:
  /// Adds a step that draws into the present target. Throws std::logic_error when there is none.
  void Record(std::function<void()> step);

  std::shared_ptr<RenderTexture> target_;
  std::vector<std::function<void()>> steps_;
};

}  // namespace engine
