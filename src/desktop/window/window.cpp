#include "desktop/window/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "desktop/window/fingers.h"
#include "engine/core/app.h"
#include "engine/render/graphics.h"

namespace desktop {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr int kSmallestWidth = 216;
constexpr int kSmallestHeight = 384;

SDL_Window* Open(const char* title, int width, int height) {
  // A phone's screen is taller than a small laptop's; the window keeps its shape and shrinks.
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && height > room.h) {
    const int fitted = room.h * 9 / 10;
    width = width * fitted / height;
    height = fitted;
  }
  GlContext::PrepareWindowFormat();
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw NoGlError(SDL_GetError());
  SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
  return window;
}

}  // namespace

Window::Video::Video() {
  // The mouse and real touches are told apart here, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
  }
  // With no display, SDL falls back on a driver whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw std::runtime_error("can't open a window: there is no display");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const char* title, int width, int height)
    : window_(Open(title, width, height), SDL_DestroyWindow), context_(window_.get()) {}

void Window::Draw() {
  Graphics::DrawFrame();
  SDL_GL_SwapWindow(window_.get());
}

void Window::Run(Engine& engine) {
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
  while (HandleEvents(engine)) {
    if (App::IsPaused()) {
      SDL_WaitEvent(nullptr);
      lastFrame = Clock::now();
      continue;
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    Screen::SetSize(width, height);

    const Clock::time_point now = Clock::now();
    // While nothing on screen changes, the window keeps its picture and costs nothing.
    engine.RunFrame(Duration(now - std::exchange(lastFrame, now)).count(), [this] {
      if (Graphics::DrawFrameIfChanged()) SDL_GL_SwapWindow(window_.get());
    });

    // A late frame is not made up for.
    const auto period = Clock::duration(std::chrono::seconds(1)) / App::TargetFrameRate();
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

bool Window::HandleEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    if (event.type != SDL_WINDOWEVENT) {
      ForwardInput(event, *window_);
      continue;
    }
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        engine.SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        engine.SetPaused(false);
        Graphics::ForgetShownFrame();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Graphics::ForgetShownFrame();
        break;
    }
  }
  return true;
}

}  // namespace desktop
