/*
 * Disables the error text at the start, if one is set.
 */
#include "game_services/panels/on_screen_error_flash.h"

#include "engine/ui/graphics/text.h"

namespace game {

void OnScreenErrorFlash::OnStart() {
  if (_text) _text->SetEnabled(false);
}

}  // namespace game
