/*
 * Turns SDL events into fingers and typed text for the engine. Mouse and touch positions both
 * become fractions of the window and then screen points, with y turned to count from the bottom.
 * Separate id ranges keep the two kinds of finger apart.
 */
#include "desktop/window/fingers.h"

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"

namespace desktop {
namespace {

using namespace engine;

/// The mouse's fingers have the ids below this; real touches have those from it on.
constexpr int kMouseFingers = 4;

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(float x, float y) { return Vec2(x, 1 - y) * Screen::Size(); }

void PlaceMouse(SDL_Window& window, int x, int y) {
  int width = 1, height = 1;
  // The mouse is measured in window units, while the screen's size is in drawable pixels, which
  // can differ. In a window of 400 by 800, (100, 200) becomes (0.25, 0.25): a quarter across and
  // three quarters up.
  SDL_GetWindowSize(&window, &width, &height);
  const Vec2 at = Vec2(x, y) / Vec2(width, height);
  const Vec2 fingers[kMouseFingers] = {ToScreen(at.x, at.y), ToScreen(1 - at.x, 1 - at.y),
                                       ToScreen(1 - at.x, at.y), ToScreen(at.x, 1 - at.y)};
  const SDL_Keymod keys = SDL_GetModState();
  const int count = 1 + (keys & KMOD_CTRL ? 1 : 0) + (keys & KMOD_SHIFT ? 2 : 0);
  for (int id = 0; id < kMouseFingers; ++id) {
    // The keys may change during a drag, so fingers beyond the count are lifted each time.
    id < count ? Input::PlaceFinger(id, fingers[id]) : Input::LiftFinger(id);
  }
}

int IdOf(const SDL_TouchFingerEvent& touch) {
  // Keeping 24 bits makes the id fit an int and stay positive; adding 4 puts it past the mouse's 0
  // to 3.
  return kMouseFingers + static_cast<int>(touch.fingerId & 0xffffff);
}

}  // namespace

void ForwardInput(const SDL_Event& event, SDL_Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        PlaceMouse(window, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) PlaceMouse(window, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Lifts all four, as the keys held now may not be those held at the last move.
      for (int id = 0; id < kMouseFingers; ++id) Input::LiftFinger(id);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      Input::PlaceFinger(IdOf(event.tfinger), ToScreen(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      Input::LiftFinger(IdOf(event.tfinger));
      break;
    case SDL_TEXTINPUT:
      Input::Type(event.text.text);
      break;
    case SDL_KEYDOWN:
      // SDL sends no text event for these two keys, so they are typed as characters.
      if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Type("\b");
      if (event.key.keysym.sym == SDLK_RETURN) Input::Type("\n");
      break;
  }
}

}  // namespace desktop
