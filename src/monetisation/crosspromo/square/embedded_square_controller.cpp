/*
 * Turns the placement's next element into a new square that plays the element's local file, marked
 * as video, or gives null when there is no element.
 */
#include "monetisation/crosspromo/square/embedded_square_controller.h"

#include "monetisation/crosspromo/square/embedded_square.h"

namespace Halvex::CrossPromo {

std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
  const auto element = NextElement(placement, false);
  if (!element) return nullptr;
  return std::make_shared<EmbeddedSquare>(Link(), element->LocalContentAssetUrl(), true,
                                          element->DisplayedAt(placement));
}

}  // namespace Halvex::CrossPromo
