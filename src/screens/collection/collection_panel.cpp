/*
 * Drives the carousel around currentItemIndex. Init binds the arrows and control buttons, Step
 * moves the index and reloads, and ShowItems fills the middle picture, its neighbours and the
 * control that the shop reports.
 */
#include "screens/collection/collection_panel.h"

#include "game_services/audio/audio_manager.h"
#include "game_services/panels/effects_util.h"

namespace game {

using namespace engine;

void CollectionPanel::Init() {
  EffectsUtil::BindButton(*preArrow_btn, *this, [this] { Step(-1); });
  EffectsUtil::BindButton(*nextArrow_btn, *this, [this] { Step(1); });
  for (const auto& [control, button] : Controls()) {
    // The control is copied into the handler because the table ends with the loop. The index is
    // read through this at the tap, so one binding serves whichever item is in the middle.
    EffectsUtil::BindButton(*button, *this,
                            [this, control = control] { Use(control, currentItemIndex); });
  }
  Selected_btn->SetInteractable(false);
  InitTabs();
}

void CollectionPanel::ShowItems() {
  // An empty list or an index outside it leaves the display as it was.
  if (!HasItem(currentItemIndex)) return;
  const ItemDefaultData& item = currentItemDatas[currentItemIndex];
  main_image->sprite = item.image;
  buy_button_cost_text->text = std::to_string(item.price);
  ShowNeighbour(currentItemIndex - 1, *pre_image, *preArrow_btn);
  ShowNeighbour(currentItemIndex + 1, *next_image, *nextArrow_btn);
  RefreshControls();
}

void CollectionPanel::RefreshControls() {
  ShowControl(CollectionShop::ControlOf(collectionType, currentItemIndex));
}

CollectionPanel::ControlButtons CollectionPanel::Controls() const {
  return {{{ItemControl::Selected, Selected_btn},
           {ItemControl::Equip, equip_btn},
           {ItemControl::Buy, buy_btn},
           {ItemControl::Reward, rv_button}}};
}

void CollectionPanel::Step(int items) {
  // The index is not clamped here; the limit comes from ShowNeighbour, which disables an arrow
  // that has no item on its side.
  currentItemIndex += items;
  LoadItemDetals();
  AudioManager::Instance().OnButton_Play();
}

void CollectionPanel::ShowNeighbour(int index, Image& image, Button& arrow) {
  // With three items and index 0 in the middle, -1 turns the left side off and 1 keeps the right
  // side on.
  arrow.SetInteractable(HasItem(index));
  image.Owner().SetActive(HasItem(index));
  if (HasItem(index)) image.sprite = currentItemDatas[index].image;
}

void CollectionPanel::ShowControl(ItemControl shown) {
  for (const auto& [control, button] : Controls()) button->Owner().SetActive(control == shown);
}

}  // namespace game
