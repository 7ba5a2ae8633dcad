/*
 * Keeps an item's owned flag under its image name, so items whose images share a name share the
 * flag.
 */
#include "gameplay/data/collection_data.h"

#include "game_services/common/playerprefs_wrapper.h"

namespace game {

bool ItemDefaultData::AlreadyBuy() const {
  return Generic::Playerprefs_wrapper::GetBool(image.Name(), default_alreadyBuy);
}

void ItemDefaultData::SetAlreadyBuy(bool owned) const {
  Generic::Playerprefs_wrapper::SetBool(image.Name(), owned);
}

}  // namespace game
