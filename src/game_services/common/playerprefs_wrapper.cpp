/*
 * Stores a flag as the integer 1 or 0 and reads any nonzero integer back as true; a default makes
 * the same round trip.
 */
#include "game_services/common/playerprefs_wrapper.h"

#include "engine/storage/prefs.h"

namespace game::Generic::Playerprefs_wrapper {

using namespace engine;

bool IsExist(const std::string& key) { return Prefs::HasKey(key); }

void SetBool(const std::string& key, bool value) { Prefs::SetInt(key, boolToInt(value)); }

bool GetBool(const std::string& key, bool defaultValue) {
  return intToBool(Prefs::GetInt(key, boolToInt(defaultValue)));
}

}  // namespace game::Generic::Playerprefs_wrapper
