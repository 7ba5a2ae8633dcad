#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/collection/collection_shop.h"

namespace game {

class CollectionPanel_old;

/// One cell of the collection's list.
class CollectionItem : public engine::Component {
 public:
  engine::Handle<engine::Button> click_btn;
  /// The picture of a spool, and that of a background.
  engine::Handle<engine::Image> itemImage;
  engine::Handle<engine::Image> itemImage_theme;
  /// At most one of these shows, and never the first.
  engine::Handle<engine::GameObject> default_obj;
  engine::Handle<engine::GameObject> buy_obj;
  engine::Handle<engine::GameObject> rv_obj;
  engine::Handle<engine::GameObject> selected_obj;
  engine::Handle<engine::GameObject> select_obj;
  engine::Handle<engine::Text> price;

  ItemDefaultData item;
  CollectionType collectionType = CollectionType::spool;
  int collection_index = 0;
  engine::Handle<CollectionPanel_old> collectionPanel;

  void setData(const ItemDefaultData& data, CollectionType type, int index,
               CollectionPanel_old& panel);
  /// Shows what can be done with the item now, and makes a tap do it.
  void ResetElements();

 private:
  void Click(ItemControl control);
};

}  // namespace game
