#pragma once

#include <vector>

#include "engine/core/event.h"
#include "gameplay/data/collection_data.h"

namespace game {

using Generic::EnumClass::CollectionType;

/// What a tap on an item would do.
enum class ItemControl { None, Selected, Equip, Buy, Reward };

/// The rules that both collection screens and the flying offer share.
namespace CollectionShop {

/// The spools, or the backgrounds of the mode that is being played.
const std::vector<ItemDefaultData>& Items(CollectionType type);

ItemControl ControlOf(CollectionType type, int index);

/// Stores the choice, and shows it at once if a level is in play.
void Equip(CollectionType type, int index);
/// Makes the item the player's own, and equips it.
void Grant(CollectionType type, int index);
/// Grants the item for its price. With too few coins it only shows a toast.
void Buy(CollectionType type, int index);
/// Grants the item through a reward offer, and then calls back.
void UnlockByReward(CollectionType type, int index, engine::Action onGranted);

}  // namespace CollectionShop
}  // namespace game
