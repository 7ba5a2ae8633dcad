#include "engine/render/graphics.h"

#include <fstream>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/view/blit.h"

namespace engine {
namespace {

constexpr RenderTextureFormat kSceneFormat{.depth = true, .multisampled = true};
constexpr RenderState kOverlayState{Pass::Transparent, Blend::Premultiplied, Cull::None, false,
                                    false};
constexpr int kEffectShrink = 2;

using Target = std::shared_ptr<RenderTexture>;

struct FrameState {
  Event<Pixels> onOverlay;
  DrawList list;
  Target scene;
  Target beforeEffect;
  Target afterEffect;
  /// Stands in for the window when there is none, and for captures.
  Target screen;
};

/// The target, made anew if it has another size.
const Target& Sized(Target& target, Pixels size, RenderTextureFormat format = {}) {
  size = glm::max(size, 1);
  if (!target || target->Size() != size) target = std::make_shared<RenderTexture>(size, format);
  return target;
}

void DrawScene(const Camera& camera, const RenderTexture& target) {
  DrawList& list = AppState<FrameState>().list;
  list.Begin(Viewpoint::Of(camera));
  for (const Renderer* renderer : Renderer::All()) {
    const Material* material = renderer->SharedMaterial().get();
    if (material) renderer->Submit(list, *material);
  }
  list.DropWhatIsOutOfView();
  target.BindAsTarget();
  ClearTarget(camera.backgroundColor);
  list.Draw();
}

Target ApplyEffect(const ScreenEffect& effect, const Target& picture) {
  if (!effect.material || effect.material->GetFloat(effect.strengthProperty) == 0) return picture;
  FrameState& frame = AppState<FrameState>();
  const Pixels size = picture->Size() / kEffectShrink;
  Sized(frame.beforeEffect, size)->BindAsTarget();
  Blit(picture);
  Sized(frame.afterEffect, size)->BindAsTarget();
  Blit(frame.beforeEffect, effect.material.get());
  return frame.afterEffect;
}

/// What the main camera sees; null when there is none.
Target DrawMainScene(Pixels size) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Target& scene = Sized(AppState<FrameState>().scene, size, kSceneFormat);
  DrawScene(*camera, *scene);
  return ApplyEffect(camera->screenEffect, scene);
}

/// Stretches the picture over the current target. GL's own copy is cheaper than a shader's.
void Present(const RenderTexture& picture, Pixels size) {
  const Pixels from = picture.Size();
  picture.BindAsSource();
  glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    from == size ? GL_NEAREST : GL_LINEAR);
}

/// Draws a whole frame into the target, or with none into the window.
void Compose(const RenderTexture* target) {
  Gpu::Require();
  Gpu::CollectGarbage();
  for (const Camera* camera : Camera::All()) {
    if (camera->targetTexture) DrawScene(*camera, *camera->targetTexture);
  }
  const Pixels size(Screen::Size());
  const Target picture = DrawMainScene(size);

  if (target) {
    target->BindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  }
  picture ? Present(*picture, size) : ClearTarget(kBlack);

  kOverlayState.Apply();
  glBindVertexArray(0);
  Graphics::OnOverlay().Raise(size);
  glDisable(GL_SCISSOR_TEST);
}

const RenderTexture& ComposeOffscreen() {
  const RenderTexture& screen = *Sized(AppState<FrameState>().screen, Pixels(Screen::Size()));
  Compose(&screen);
  return screen;
}

}  // namespace

void Graphics::DrawFrame() {
  if (Gpu::HasWindow()) {
    Compose(nullptr);
  } else {
    ComposeOffscreen();
  }
}

Bitmap Graphics::Capture() { return ComposeOffscreen().ReadPixels(); }

void Graphics::CaptureToPng(const std::filesystem::path& file) {
  const std::string png = Capture().EncodePng();
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << png << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void Graphics::Render(const Camera& camera) {
  if (!camera.targetTexture) throw std::logic_error("the camera has no target texture");
  DrawScene(camera, *camera.targetTexture);
}

void Graphics::Finish() {
  Gpu::Require();
  glFinish();
}

Event<Pixels>& Graphics::OnOverlay() { return AppState<FrameState>().onOverlay; }

}  // namespace engine
