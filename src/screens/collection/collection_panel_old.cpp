/*
 * Fills item_container with one cell for each entry of currentItemDatas, and passes a cell's taps
 * on to the base class's Use. The base class clears the cells before it calls ShowItems, which
 * only appends; without that order the old tab's cells would stay in the list.
 */
#include "screens/collection/collection_panel_old.h"

#include "engine/ui/controls/scroll_view.h"
#include "game_services/panels/effects_util.h"

namespace game {

using namespace engine;

void CollectionPanel_old::ResetCollectionButtons() {
  for (const auto& cell : items_list) cell->Owner().Destroy();
  items_list.clear();
  // The offset belongs to the view, not to the cells, so a new list would otherwise open where the
  // last was scrolled to.
  if (auto* view = item_container->GetInParent<ScrollView>()) view->SetOffset(0);
}

void CollectionPanel_old::ResetElements() {
  for (const auto& cell : items_list) cell->ResetElements();
}

void CollectionPanel_old::ShowItems() {
  for (int index = 0; index < std::ssize(currentItemDatas); ++index) {
    auto& cell = Instantiate<CollectionItem>(itemObj, &*item_container);
    cell.setData(currentItemDatas[index], collectionType, index, *this);
    items_list.push_back(cell);
  }
}

void CollectionPanel_old::Click(ItemControl control, int itemIndex, CollectionItem& cell) {
  EffectsUtil::ButtonClickEffect(
      cell.Owner(), [=, this] { Use(control, itemIndex); }, EffectsUtil::kClickSeconds);
}

}  // namespace game
