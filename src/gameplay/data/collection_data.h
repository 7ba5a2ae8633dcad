#pragma once

#include <vector>

#include "engine/ui/sprites/sprite.h"
#include "game_services/common/enum_class.h"

namespace game {

/// One spool skin or background of the collection.
struct ItemDefaultData {
  /// Its name is the preference key of the owned flag.
  engine::Sprite image;
  Generic::EnumClass::CurrentState state = Generic::EnumClass::CurrentState::default_case;
  bool default_alreadyBuy = false;
  int price = 0;

  /// Whether the player owns it. Both go to the preference store.
  bool AlreadyBuy() const;
  void SetAlreadyBuy(bool owned) const;
};

struct CollectionData {
  std::vector<ItemDefaultData> spoolData;
  std::vector<ItemDefaultData> themeData;
  int defaultIndex = 0;
};

}  // namespace game
