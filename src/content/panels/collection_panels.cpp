#include "content/panels/collection_panels.h"

#include "content/panels/main_ui.h"
#include "content/widgets/buttons.h"
#include "content/widgets/celebration.h"
#include "content/widgets/labels.h"
#include "content/widgets/surfaces.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "screens/collection/balance_label.h"
#include "screens/collection/collection_panel.h"
#include "screens/collection/collection_panel_old.h"
#include "screens/collection/flying_spool_script.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float kDialogWidth = 488;
constexpr float kTopBarHeight = 88;
constexpr Vec2 kTabSize{212, 60};
constexpr Vec2 kCellSize{134, 184};
constexpr float kCaptionEnd = 8;

constexpr float kBalloonSize = 104;
/// The bubble's picture draws its wings this far beyond its rectangle, to either side.
constexpr float kWingsBeyond = 40;
constexpr float kRaysBeyond = 8;
/// From the flying spool's middle to the tip of a wing.
constexpr float kBalloonReach = kBalloonSize / 2 + kWingsBeyond;
constexpr float kBalloonMargin = 4;

/// The flight keeps to the top bar, the one strip that no layout of spools reaches on any screen
/// from 3:4 to 9:21, and it keeps the whole spool on the screen, wings and rays and all, between
/// the left edge and the settings at the bar's right end. Each point is a share of the way from
/// one end of that stretch to the other, and a depth in pixels below the screen's top. The first
/// path flies from left to right, the second back. A level's spools reach up to 135 pixels below
/// the top, so it bobs between depths that keep its rays on the screen and its shadow off them.
struct FlightPoint {
  float along;
  float depth;
};
constexpr FlightPoint kFlightFromLeft[] = {{0.0f, 66}, {0.16f, 74}, {0.34f, 58}, {0.5f, 66},
                                           {0.5f, 66}, {0.66f, 74}, {0.84f, 58}, {1.0f, 66}};
constexpr FlightPoint kFlightFromRight[] = {{1.0f, 66}, {0.84f, 58}, {0.66f, 74}, {0.5f, 66},
                                            {0.5f, 66}, {0.34f, 74}, {0.16f, 58}, {0.0f, 66}};

/// A cream tab, with a blue one over it as its highlight.
Button& AddTab(GameObject& dialog, std::string name, float x, const std::string& key,
               Handle<GameObject>& highlight) {
  GameObject& tab = AddElement(dialog, std::move(name), Area::At(anchor::kTop, {x, -96}, kTabSize));
  AddLozenge(tab, "Idle", Area::Centered({0, 0}, kTabSize), tone::kCream, key);
  highlight = AddLozenge(tab, "Open", Area::Centered({0, 0}, kTabSize), tone::kBlue, key).face;
  return tab.Add<Button>();
}

/// The dialog with its tabs, balance and close button. Returns the hollow that the items go in.
GameObject& AddFrame(GameObject& root, CollectionScreen& screen, float height) {
  GameObject& dialog = AddDialog(root, {kDialogWidth, height}, "Common_Collection");
  // Lowered, to stay clear of the wallet and the settings.
  dialog.SetLocalPosition({0, -kTopBarHeight / 2, 0});
  screen.spoolLoad_btn =
      AddTab(dialog, "spoolLoad_btn", -110, "Collection_Spools", screen.spool_Selected_obj);
  screen.theamLoad_btn =
      AddTab(dialog, "theamLoad_btn", 110, "Collection_Backgrounds", screen.theam_Selected_obj);
  GameObject& well = AddWell(dialog, "Well", Area::Fill(28, 136, 28, 30));
  screen.close_btn = AddCloseButton(dialog, "close_btn");
  // The screen dims the wallet, so it brings a copy for the same spot.
  AddWalletDisplay(root).Owner().Add<BalanceLabel>();
  return well;
}

GameObject& AddInUseMark(GameObject& card, const Area& caption) {
  GameObject& mark = AddElement(card, "selected_obj");
  AddTranslatedLabel(mark, "Collection_Selected", caption, {19, tone::kGreen.edge});
  GameObject& seal =
      AddImage(mark, "Seal", Area::At(anchor::kTopRight, {-18, -18}, {40, 40}), "ui/round_green")
          .Owner();
  AddIcon(seal, "tick", Area::Centered({0, 2}, {22, 22}), tone::kGreen);
  return mark;
}

void BuildCell(GameObject& root) {
  RectTransform::Of(root).SetArea(Area::Centered({0, 0}, kCellSize));
  auto& cell = root.Add<CollectionItem>();
  GameObject& card = AddCard(root, "click_btn", Area::Fill());
  cell.click_btn = card.Add<Button>();
  cell.itemImage = AddImage(card, "itemImage", Area::At(anchor::kTop, {0, -68}, {116, 116}), "");
  cell.itemImage_theme =
      AddImage(card, "itemImage_theme", Area::At(anchor::kTop, {0, -69}, {104, 104}), "");

  const Area caption = Area::At(anchor::kBottom, {0, 35}, {kCellSize.x - 8, 48});
  const Lozenge buy = AddLozenge(card, "buy_obj", caption, tone::kGreen, "", "coin");
  cell.buy_obj = buy.face;
  cell.price = Handle(buy.label);
  const Lozenge free = AddLozenge(card, "rv_obj", caption, tone::kOrange, "Common_Free");
  cell.rv_obj = free.face;
  // A word alone, which may reach into the rounded ends.
  RectTransform::Of(free.label.Owner()).SetArea(Area::Fill(kCaptionEnd, 9, kCaptionEnd, 13));
  cell.select_obj = AddLozenge(card, "select_obj", caption, tone::kBlue, "Collection_Equip").face;
  cell.selected_obj = AddInUseMark(card, caption);
  cell.default_obj = AddElement(card, "default_obj");
}

std::vector<Handle<GameObject>> AddPath(GameObject& root, std::span<const FlightPoint> places) {
  constexpr float kLeftEnd = kBalloonReach + kBalloonMargin;
  // The settings button's left edge, from the screen's right.
  const Area settings = SettingsButtonArea();
  const float settingsReach = settings.sizeDelta.x / 2 - settings.position.x;
  const float kRightEnd = settingsReach + kBalloonMargin + kBalloonReach;
  std::vector<Handle<GameObject>> points;
  for (const FlightPoint place : places) {
    const float x = (1 - place.along) * kLeftEnd - place.along * kRightEnd;
    const Area area = Area::At({place.along, 1}, {x, -place.depth}, {0, 0});
    points.push_back(AddElement(root, "PathPoint", area));
  }
  return points;
}

}  // namespace

void BuildCollectionList(GameObject& root) {
  auto& list = root.Add<CollectionPanel_old>();
  GameObject& view = AddElement(AddFrame(root, list, 790), "View", Area::Fill(4));
  GameObject& cells = ScrollView::AddTo(view).Content();
  auto& grid = cells.Add<GridLayout>();
  grid.columns = 3;
  grid.cellSize = kCellSize;
  grid.spacing = {8, 10};
  grid.padding = 10;
  grid.fitsHeight = true;
  list.item_container = cells;
  list.itemObj = {"CollectionItem", BuildCell};
}

void BuildCollectionCarousel(GameObject& root) {
  auto& carousel = root.Add<CollectionPanel>();
  GameObject& well = AddFrame(root, carousel, 600);
  const Color faded = kWhite.WithAlpha(0.6f);
  carousel.pre_image = AddImage(well, "pre_image", Area::Centered({-166, 56}, {90, 90}), "", faded);
  carousel.next_image =
      AddImage(well, "next_image", Area::Centered({166, 56}, {90, 90}), "", faded);
  GameObject& card = AddCard(well, "Card", Area::Centered({0, 56}, {224, 244}));
  carousel.main_image = AddImage(card, "main_image", Area::Fill(18), "");

  constexpr float kRow = -136;
  carousel.preArrow_btn = AddIconButton(
      well, "preArrow_btn", Area::Centered({-170, kRow}, {64, 64}), tone::kCream, "left");
  carousel.nextArrow_btn = AddIconButton(
      well, "nextArrow_btn", Area::Centered({170, kRow}, {64, 64}), tone::kCream, "right");
  const Area control = Area::Centered({0, kRow}, {230, 72});
  carousel.Selected_btn =
      AddTextButton(well, "Selected_btn", control, tone::kCream, "Collection_Selected", "tick")
          .button;
  carousel.equip_btn =
      AddTextButton(well, "equip_btn", control, tone::kBlue, "Collection_Equip").button;
  carousel.rv_button =
      AddTextButton(well, "rv_button", control, tone::kOrange, "Common_Free", "gift").button;
  const TextButton buy = AddTextButton(well, "buy_btn", control, tone::kGreen, "", "coin");
  carousel.buy_btn = buy.button;
  carousel.buy_button_cost_text = Handle(buy.label);
}

void BuildFlyingSpoolPanel(GameObject& root) {
  auto& offer = root.Add<FlyingSpoolScript>();
  offer.path1 = AddPath(root, kFlightFromLeft);
  offer.path2 = AddPath(root, kFlightFromRight);

  GameObject& balloon = AddElement(root, "Flying_btn", Area::Centered({0, 0}, Vec2(kBalloonSize)));
  offer.Flying_btn = balloon.Add<Button>();
  AddRays(balloon, "Rays", Area::Fill(-kRaysBeyond));
  AddImage(balloon, "Bubble", Area::Fill(), "ui/winged_bubble").preserveAspect = false;
  offer.spoolImage = AddImage(balloon, "spoolImage", Area::Fill(10), "");

  offer.selection_panel = AddElement(root, "selection_panel");
  GameObject& dialog = AddDialog(*offer.selection_panel, {440, 520}, "Offer_Title");
  AddRays(dialog, "Rays", Area::Centered({0, 68}, {290, 290}));
  offer.SpoolImage_inPanel = AddImage(dialog, "Spool", Area::Centered({0, 72}, {220, 220}), "");
  offer.unlock_button = AddTextButton(dialog, "unlock_button", Area::Centered({0, -114}, {320, 80}),
                                      tone::kOrange, "Common_Unlock", "gift")
                            .button;
  offer.nnoThanks_button =
      AddTextButton(dialog, "nnoThanks_button", Area::Centered({0, -194}, {230, 56}), tone::kCream,
                    "Common_NoThanks")
          .button;
}

}  // namespace content
