#include "engine/render/command_buffer.h"

#include <stdexcept>

#include "engine/core/handle.h"
#include "engine/render/view/blit.h"

namespace engine {

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  target_ = std::move(target);
  Record([] {});
}

void CommandBuffer::DrawRenderer(Renderer& renderer, std::shared_ptr<Material> material,
                                 Handle<Camera> camera) {
  Record([renderer = Handle<Renderer>(renderer), camera, material = std::move(material)] {
    if (!renderer) return;
    const Camera* viewer = camera ? camera.Get() : Camera::Main();
    DrawList list;
    list.Begin(viewer ? Viewpoint::Of(*viewer) : Viewpoint{});
    renderer->Submit(list, *material);
    list.Draw();
  });
}

void CommandBuffer::Blit(std::shared_ptr<Texture> source,
                         std::shared_ptr<RenderTexture> destination,
                         std::shared_ptr<Material> material) {
  target_ = std::move(destination);
  Record([source = std::move(source), material = std::move(material)] {
    engine::Blit(source, material.get());
  });
}

void CommandBuffer::Execute() const {
  Gpu::CollectGarbage();
  for (const auto& step : steps_) step();
}

void CommandBuffer::Clear() {
  steps_.clear();
  target_.reset();
}

void CommandBuffer::Record(std::function<void()> step) {
  if (!target_) throw std::logic_error("command buffer \"" + name + "\" has no render target");
  steps_.push_back([target = target_, step = std::move(step)] {
    target->BindAsTarget();
    step();
  });
}

}  // namespace engine
