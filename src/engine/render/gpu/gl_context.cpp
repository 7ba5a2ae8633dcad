/*
 * Makes and destroys an OpenGL ES context through SDL, either on the caller's window or on a
 * hidden one of its own. The hidden window holds a reference to SDL's video subsystem, which
 * CloseHiddenWindow gives back on failure and at the end.
 */
#include "engine/render/gpu/gl_context.h"

#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace engine {
namespace {

/// A GL driver's libraries are unloaded with its last context, and leak their tables each time.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &paths);
  for (const std::string& path : paths) {
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE pins it, so closing the
    // handle gives back just this reference.
    if (void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
      dlclose(library);
  }
}

}  // namespace

void GlContext::PrepareWindowFormat() {
  // SDL applies these to windows and contexts created later, not to existing ones.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GlContext::GlContext(SDL_Window* window) {
  if (!window) OpenHiddenWindow();
  context_ = SDL_GL_CreateContext(window ? window : hiddenWindow_);
  if (!context_) {
    // Copies the message before the cleanup can replace it. The destructor does not run when a
    // constructor throws, so the window is closed here.
    const NoGlError error(SDL_GetError());
    if (!window) CloseHiddenWindow();
    throw error;
  }
}

GlContext::~GlContext() {
  // Must come while the driver is still loaded.
  KeepLibrariesLoaded();
  SDL_GL_DeleteContext(context_);
  if (hiddenWindow_) CloseHiddenWindow();
}

void GlContext::OpenHiddenWindow() {
  // Overrides even the user's environment; the reset below lets a later start choose its driver
  // normally.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Without a window nobody reads SDL's events, so it must not turn Ctrl-C into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw NoGlError(SDL_GetError());

  PrepareWindowFormat();
  hiddenWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!hiddenWindow_) {
    const NoGlError error(SDL_GetError());
    CloseHiddenWindow();
    throw error;
  }
}

void GlContext::CloseHiddenWindow() {
  // May be null when creating the window failed; the subsystem still has to be released.
  if (hiddenWindow_) SDL_DestroyWindow(hiddenWindow_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
