/*
 * Fills one cell of the list and keeps its look and its tap in step with the shop. setData stores
 * the item and its index, ResetElements asks CollectionShop which control applies, and Click
 * passes the tap on to the panel.
 */
#include "screens/collection/collection_item.h"

#include "screens/collection/collection_panel_old.h"

namespace game {

void CollectionItem::setData(const ItemDefaultData& data, CollectionType type, int index,
                             CollectionPanel_old& panel) {
  item = data;
  collectionType = type;
  collection_index = index;
  collectionPanel = panel;
  // Both images get the sprite; ResetElements then shows the one that suits the collection type.
  itemImage->sprite = itemImage_theme->sprite = item.image;
  ResetElements();
}

void CollectionItem::ResetElements() {
  itemImage->Owner().SetActive(collectionType == CollectionType::spool);
  itemImage_theme->Owner().SetActive(collectionType == CollectionType::theam);

  const ItemControl control = CollectionShop::ControlOf(collectionType, collection_index);
  default_obj->SetActive(false);
  selected_obj->SetActive(control == ItemControl::Selected);
  select_obj->SetActive(control == ItemControl::Equip);
  buy_obj->SetActive(control == ItemControl::Buy);
  rv_obj->SetActive(control == ItemControl::Reward);
  price->text = std::to_string(item.price);

  // A cell is refreshed repeatedly, so without this the earlier handlers would pile up and one tap
  // would act several times.
  click_btn->onClick.Clear();
  click_btn->onClick.Add(*this, [this, control] { Click(control); });
}

// Selected matches no branch, so tapping an item already in use does nothing.
void CollectionItem::Click(ItemControl control) {
  if (control == ItemControl::Equip) collectionPanel->OnEquipButtonClicked(collection_index, *this);
  if (control == ItemControl::Buy) collectionPanel->OnBuyButtonClicked(collection_index, *this);
  if (control == ItemControl::Reward) collectionPanel->OnRvButtonClicked(collection_index, *this);
}

}  // namespace game
