/*
 * Runs the two tabs of a collection and the actions on its items. A tab's tap goes through
 * SwitchTo to Show, which sets the type, clears the old list and loads the new one; an item's tap
 * ends in Use, which hands the work to CollectionShop and has the subclass refresh its controls.
 */
#include "screens/collection/collection_screen.h"

#include "engine/core/debug.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/panels/effects_util.h"

namespace game {

using namespace engine;

void CollectionScreen::LoadItemDetals() {
  Debug::Log("In load Item Details");
  currentItemDatas = CollectionShop::Items(collectionType);
  ShowItems();
}

void CollectionScreen::InitTabs() {
  Bind(*close_btn, [this] { Close(); });
  BindTab(*spoolLoad_btn, CollectionType::spool);
  BindTab(*theamLoad_btn, CollectionType::theam);
  // Calls Show directly: collectionType starts out as spool, so SwitchTo would see no change and
  // load nothing.
  Show(CollectionType::spool);
}

void CollectionScreen::Use(ItemControl control, int index) {
  if (control == ItemControl::Equip) {
    CollectionShop::Equip(collectionType, index);
    RefreshControls();
  } else if (control == ItemControl::Buy) {
    CollectionShop::Buy(collectionType, index);
    RefreshControls();
  } else if (control == ItemControl::Reward) {
    // The screen may be gone when the reward arrives. The handle is then empty and just the
    // refresh is skipped, as the shop has already made the grant.
    CollectionShop::UnlockByReward(collectionType, index, [self = Handle(this)] {
      if (self) self->RefreshControls();
    });
  }
  AudioManager::Instance().OnButton_Play();
}

void CollectionScreen::BindTab(Button& tab, CollectionType type) {
  EffectsUtil::BindButton(tab, *this, [this, type] {
    // The comparison must come before SwitchTo, which overwrites collectionType; afterwards the
    // two would be equal.
    if (type != collectionType || OpenTabClicks()) AudioManager::Instance().OnButton_Play();
    SwitchTo(type);
  });
}

void CollectionScreen::SwitchTo(CollectionType type) {
  if (type != collectionType) Show(type);
}

void CollectionScreen::Show(CollectionType type) {
  collectionType = type;
  currentItemIndex = 0;
  ResetCollectionButtons();
  spool_Selected_obj->SetActive(type == CollectionType::spool);
  theam_Selected_obj->SetActive(type == CollectionType::theam);
  LoadItemDetals();
}

}  // namespace game
