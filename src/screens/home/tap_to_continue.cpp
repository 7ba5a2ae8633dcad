#include "screens/home/tap_to_continue.h"

namespace game {

void TapToContinue::Init() {
  Bind(*tapToContinue, [this] { Close(); });
}

}  // namespace game
