#pragma once

union SDL_Event;
struct SDL_Window;

namespace desktop {

/// Hands a mouse, touch or keyboard event to the engine as a phone's input.
///
/// The left button is one finger. Ctrl adds a second, mirrored through the middle of the window so
/// that dragging pinches; Shift makes it three fingers, and both keys four.
void ForwardInput(const SDL_Event& event, SDL_Window& window);

}  // namespace desktop
