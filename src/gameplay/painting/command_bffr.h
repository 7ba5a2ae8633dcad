#pragma once

#include <memory>

#include "engine/render/command_buffer.h"

namespace game {

/// On a camera: draws one renderer with an outline material into screen-sized textures, every
/// frame. The textures keep the size that the screen had when it was enabled.
class commandBffr : public engine::Component {
 public:
  engine::Handle<engine::Renderer> rend;
  std::shared_ptr<engine::Material> outline;

  std::shared_ptr<engine::RenderTexture> mainTexture;
  /// A copy of `mainTexture`.
  std::shared_ptr<engine::RenderTexture> maskTexture;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  engine::Handle<engine::Camera> cam;
  engine::CommandBuffer cbfr;
};

}  // namespace game
