#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "screens/collection/collection_shop.h"
#include "screens/common/screen_panel.h"

namespace game {

/// What the list and the carousel have in common: two tabs, a way out, and the dealings.
class CollectionScreen : public ScreenPanel {
 public:
  engine::Handle<engine::Button> close_btn;
  engine::Handle<engine::Button> spoolLoad_btn;
  engine::Handle<engine::Button> theamLoad_btn;
  /// The highlights of the tabs.
  engine::Handle<engine::GameObject> spool_Selected_obj;
  engine::Handle<engine::GameObject> theam_Selected_obj;

  CollectionType collectionType = CollectionType::spool;
  int currentItemIndex = 0;
  std::vector<ItemDefaultData> currentItemDatas;

  /// Each switches to its list, unless that is shown already.
  void SpoolClicked() { SwitchTo(CollectionType::spool); }
  void TheamClicked() { SwitchTo(CollectionType::theam); }

  /// Shows the items of `collectionType`.
  void LoadItemDetals();
  /// Clears what the last list left behind.
  virtual void ResetCollectionButtons() = 0;

 protected:
  /// Binds the three shared buttons, and shows the spools.
  void InitTabs();
  /// Does what the control stands for with an item of the shown list, and plays the button sound.
  void Use(ItemControl control, int index);

  /// Whether the tab that is already open answers a tap with a sound.
  virtual bool OpenTabClicks() const = 0;
  virtual void ShowItems() = 0;
  /// Called after anything was equipped or bought.
  virtual void RefreshControls() = 0;

 private:
  void BindTab(engine::Button& tab, CollectionType type);
  void SwitchTo(CollectionType type);
  void Show(CollectionType type);
};

}  // namespace game
