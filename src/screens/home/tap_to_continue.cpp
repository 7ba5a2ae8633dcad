/*
 * On a tap, closes the screen and then has RoomManager skip the time.
 */
#include "screens/home/tap_to_continue.h"

#include "gameplay/room/room_manager.h"

namespace game {

void TapToContinue::Init() {
  Bind(*tapToContinue, [this] {
    Close();
    RoomManager::Instance().SkipTime();
  });
}

}  // namespace game
