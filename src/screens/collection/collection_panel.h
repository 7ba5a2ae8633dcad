/*
 * Declares the carousel view on top of CollectionScreen, whose hooks it overrides to fill and
 * refresh itself. The control buttons are handled as a table that pairs each with its ItemControl,
 * so binding and showing work from the same list.
 */
#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/collection/collection_screen.h"

namespace game {

/// The collection as a carousel: one item at a time, between its neighbours.
class CollectionPanel : public CollectionScreen {
 public:
  engine::Handle<engine::Button> preArrow_btn;
  engine::Handle<engine::Button> nextArrow_btn;
  /// At most one of these four shows.
  engine::Handle<engine::Button> Selected_btn;
  engine::Handle<engine::Button> equip_btn;
  engine::Handle<engine::Button> buy_btn;
  engine::Handle<engine::Button> rv_button;
  engine::Handle<engine::Text> buy_button_cost_text;
  engine::Handle<engine::Image> pre_image;
  engine::Handle<engine::Image> main_image;
  engine::Handle<engine::Image> next_image;

  void Init() override;
  // Shows the Selected button without asking the shop, unlike RefreshControls.
  void ResetCollectionButtons() override { ShowControl(ItemControl::Selected); }

 private:
  using ControlButtons = std::array<std::pair<ItemControl, engine::Handle<engine::Button>>, 4>;

  bool OpenTabClicks() const override { return false; }
  void ShowItems() override;
  void RefreshControls() override;

  ControlButtons Controls() const;
  // The signed size lets neighbours be tested without a special case: of five items, 0 and 4 pass,
  // while -1 and 5 fail.
  bool HasItem(int index) const { return index >= 0 && index < std::ssize(currentItemDatas); }
  void Step(int items);
  void ShowNeighbour(int index, engine::Image& image, engine::Button& arrow);
  // A control that has no button in the table hides all four.
  void ShowControl(ItemControl shown);
};

}  // namespace game
