/*
 * Keeps the room index in the stored preferences, 0 until one is written, and mirrors it in
 * currentRoomIndex on each read and write.
 */
#include "gameplay/room/room_data.h"

#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"

namespace game {

using Generic::Constants::PlayerPrebs_currentRoomIndex;

int RoomData::CurrentRoomIndex() {
  return currentRoomIndex = engine::Prefs::GetInt(PlayerPrebs_currentRoomIndex, 0);
}

void RoomData::SetCurrentRoomIndex(int index) {
  currentRoomIndex = index;
  engine::Prefs::SetInt(PlayerPrebs_currentRoomIndex, index);
}

}  // namespace game
