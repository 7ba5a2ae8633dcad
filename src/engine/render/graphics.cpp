#include "engine/render/graphics.h"

#include <fstream>
#include <optional>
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
  Event<Fingerprint&> onPrepare;
  Event<Pixels> onOverlay;
  /// What each camera that draws sees, the main camera last.
  std::vector<std::pair<const Camera*, DrawList>> views;
  /// For a camera drawn outside the frame.
  DrawList single;
  Target scene;
  Target beforeEffect;
  Target afterEffect;
  /// Stands in for the window when there is none, and for captures.
  Target screen;
  /// Of the frame that the window shows, unless that is not known.
  std::optional<std::uint64_t> shown;
};

/// The target, made anew if it has another size.
const Target& Sized(Target& target, Pixels size, RenderTextureFormat format = {}) {
  size = glm::max(size, 1);
  if (!target || target->Size() != size) target = std::make_shared<RenderTexture>(size, format);
  return target;
}

void Gather(const Camera& camera, DrawList& list) {
  list.Begin(Viewpoint::Of(camera));
  for (const Renderer* renderer : Renderer::All()) {
    const Material* material = renderer->SharedMaterial().get();
    if (material) renderer->Submit(list, *material);
  }
  list.DropWhatIsOutOfView();
}

void DrawScene(const Camera& camera, DrawList& list, const RenderTexture& target) {
  target.BindAsTarget();
  ClearTarget(camera.backgroundColor);
  list.Draw();
}

bool HasEffect(const ScreenEffect& effect) {
  return effect.material && effect.material->GetFloat(effect.strengthProperty) != 0;
}

Target ApplyEffect(const ScreenEffect& effect, const Target& picture) {
  if (!HasEffect(effect)) return picture;
  FrameState& frame = AppState<FrameState>();
  const Pixels size = picture->Size() / kEffectShrink;
  Sized(frame.beforeEffect, size)->BindAsTarget();
  Blit(picture);
  Sized(frame.afterEffect, size)->BindAsTarget();
  Blit(frame.beforeEffect, effect.material.get());
  return frame.afterEffect;
}

/// Gathers all that the frame will draw, and returns its fingerprint.
std::uint64_t Prepare() {
  // Pictures that the UI meets for the first time go to the GPU now.
  Gpu::Require();
  FrameState& frame = AppState<FrameState>();
  std::size_t count = 0;
  const auto view = [&](const Camera& camera) -> DrawList& {
    if (count == frame.views.size()) frame.views.emplace_back();
    auto& [viewer, list] = frame.views[count++];
    viewer = &camera;
    return list;
  };
  for (const Camera* camera : Camera::All()) {
    if (camera->targetTexture) Gather(*camera, view(*camera));
  }
  const Camera* main = Camera::Main();
  if (main) Gather(*main, view(*main));
  frame.views.resize(count);

  Fingerprint fingerprint;
  fingerprint.Add(Screen::Size());
  for (const auto& [camera, list] : frame.views) {
    fingerprint.Add(camera);
    fingerprint.Add(camera->targetTexture.get());
    fingerprint.Add(camera->backgroundColor);
    list.AddTo(fingerprint);
  }
  if (main && HasEffect(main->screenEffect)) main->screenEffect.material->AddTo(fingerprint);
  frame.onPrepare.Raise(fingerprint);
  return fingerprint.Value();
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
  FrameState& frame = AppState<FrameState>();
  const Pixels size(Screen::Size());
  Target picture;
  for (auto& [camera, list] : frame.views) {
    if (camera->targetTexture) {
      DrawScene(*camera, list, *camera->targetTexture);
    } else {
      const Target& scene = Sized(frame.scene, size, kSceneFormat);
      DrawScene(*camera, list, *scene);
      picture = ApplyEffect(camera->screenEffect, scene);
    }
  }

  if (target) {
    target->BindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  }
  picture ? Present(*picture, size) : ClearTarget(kBlack);

  kOverlayState.Apply();
  glBindVertexArray(0);
  frame.onOverlay.Raise(size);
  glDisable(GL_SCISSOR_TEST);
}

const RenderTexture& ComposeOffscreen() {
  const RenderTexture& screen = *Sized(AppState<FrameState>().screen, Pixels(Screen::Size()));
  Compose(&screen);
  return screen;
}

}  // namespace

void Graphics::DrawFrame() {
  Prepare();
  // Whether this reaches the window is the caller's affair.
  AppState<FrameState>().shown.reset();
  Gpu::HasWindow() ? Compose(nullptr) : void(ComposeOffscreen());
}

bool Graphics::DrawFrameIfChanged() {
  const std::uint64_t fingerprint = Prepare();
  std::optional<std::uint64_t>& shown = AppState<FrameState>().shown;
  if (shown == fingerprint) return false;
  Gpu::HasWindow() ? Compose(nullptr) : void(ComposeOffscreen());
  shown = fingerprint;
  return true;
}

void Graphics::ForgetShownFrame() { AppState<FrameState>().shown.reset(); }

Bitmap Graphics::Capture() {
  Prepare();
  return ComposeOffscreen().ReadPixels();
}

void Graphics::CaptureToPng(const std::filesystem::path& file) {
  const std::string png = Capture().EncodePng();
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << png << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void Graphics::Render(const Camera& camera) {
  if (!camera.targetTexture) throw std::logic_error("the camera has no target texture");
  DrawList& list = AppState<FrameState>().single;
  Gather(camera, list);
  DrawScene(camera, list, *camera.targetTexture);
}

void Graphics::Finish() {
  Gpu::Require();
  glFinish();
}

Event<Fingerprint&>& Graphics::OnPrepare() { return AppState<FrameState>().onPrepare; }

Event<Pixels>& Graphics::OnOverlay() { return AppState<FrameState>().onOverlay; }

}  // namespace engine
