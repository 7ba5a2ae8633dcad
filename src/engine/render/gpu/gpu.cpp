#include "engine/render/gpu/gpu.h"

#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "engine/core/app_state.h"
#include "engine/render/gpu/gl_context.h"

namespace engine {

/// Where owners leave their objects for the main thread to delete. It lives as long as the context
/// is in use, which is how an object knows that its name is still good.
struct GlObject::Bin {
  std::mutex mutex;
  std::vector<std::pair<Kind, unsigned>> objects;
  /// Every object that has not been deleted, in the bin or not. Main thread only.
  std::set<std::pair<Kind, unsigned>> existing;
};

namespace {

using Kind = GlObject::Kind;

struct KindFunctions {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

// In the order of GlObject::Kind.
constexpr KindFunctions kKinds[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenTextures, glDeleteTextures},
    {glGenVertexArrays, glDeleteVertexArrays},
};

const KindFunctions& FunctionsOf(Kind kind) { return kKinds[static_cast<int>(kind)]; }

struct Device {
  /// A window's context outlives the app, and would keep whatever is left in it.
  ~Device() {
    if (!bin || !SDL_GL_GetCurrentContext()) return;
    for (const auto& [kind, name] : bin->existing) FunctionsOf(kind).destroy(1, &name);
  }

  std::optional<GlContext> offscreen;
  std::shared_ptr<GlObject::Bin> bin;
};

}  // namespace

void Gpu::Require() {
  Device& device = AppState<Device>();
  if (device.bin) return;
  if (!SDL_GL_GetCurrentContext()) device.offscreen.emplace();
  device.bin = std::make_shared<GlObject::Bin>();
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

bool Gpu::HasWindow() { return !AppState<Device>().offscreen && SDL_GL_GetCurrentContext(); }

void Gpu::CollectGarbage() {
  const auto& bin = AppState<Device>().bin;
  if (!bin) return;
  const std::lock_guard lock(bin->mutex);
  for (const auto& [kind, name] : bin->objects) {
    FunctionsOf(kind).destroy(1, &name);
    bin->existing.erase({kind, name});
  }
  bin->objects.clear();
}

bool GlObject::Create() {
  if (Exists()) return false;
  Gpu::Require();
  FunctionsOf(kind_).create(1, &name_);
  const auto& bin = AppState<Device>().bin;
  bin->existing.emplace(kind_, name_);
  bin_ = bin;
  return true;
}

void GlObject::Release() {
  if (const auto bin = bin_.lock()) {
    const std::lock_guard lock(bin->mutex);
    bin->objects.emplace_back(kind_, name_);
  }
  bin_.reset();
  name_ = 0;
}

}  // namespace engine
