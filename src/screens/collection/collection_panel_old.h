#pragma once

#include "engine/scene/templates.h"
#include "screens/collection/collection_item.h"
#include "screens/collection/collection_screen.h"

namespace game {

/// The collection as a list, with a cell for each item.
class CollectionPanel_old : public CollectionScreen {
 public:
  /// Has a CollectionItem on its root.
  engine::Template itemObj;
  engine::Handle<engine::GameObject> item_container;
  std::vector<engine::Handle<CollectionItem>> items_list;

  void Init() override { InitTabs(); }
  /// Destroys the cells.
  void ResetCollectionButtons() override;
  /// Refreshes every cell.
  void ResetElements();

  /// Each acts once the cell has played its click effect.
  void OnEquipButtonClicked(int itemIndex, CollectionItem& cell) {
    Click(ItemControl::Equip, itemIndex, cell);
  }
  void OnRvButtonClicked(int itemIndex, CollectionItem& cell) {
    Click(ItemControl::Reward, itemIndex, cell);
  }
  void OnBuyButtonClicked(int itemIndex, CollectionItem& cell) {
    Click(ItemControl::Buy, itemIndex, cell);
  }
  void OnSelectedButtonClicked(int itemIndex, CollectionItem& cell) {
    Click(ItemControl::Selected, itemIndex, cell);
  }

 private:
  bool OpenTabClicks() const override { return true; }
  void ShowItems() override;
  void RefreshControls() override { ResetElements(); }

  void Click(ItemControl control, int itemIndex, CollectionItem& cell);
};

}  // namespace game
