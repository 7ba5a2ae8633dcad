/*
 * Builds the HUD for play: a row of game buttons, the auto-sewing buttons, the stage indicator and
 * a countdown. BuildGameplayPanel adds one GameplayPanel and passes it to four helpers, each of
 * which creates one group and stores its elements in the panel's fields. The groups at the foot
 * share kRowY, and each has a parent object of its own that the panel can address as a whole.
 */
#include "content/panels/hud_panel.h"

#include "content/widgets/buttons.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "gameplay/data/level_data.h"
#include "screens/hud/gameplay_panel.h"

namespace content {

using namespace engine;
using game::GameplayPanel;

namespace {

/// The middle of the row of buttons, from the bottom of the screen.
constexpr float kRowY = 66;

void AddGameButtons(GameObject& root, GameplayPanel& panel) {
  GameObject& row = AddElement(root, "gamePanel");
  panel.gamePanel = row;
  // Sizes differ but the middles line up on kRowY. The largest button, 92 high, reaches from 20 to
  // 112 above the bottom, within the 130 that the HUD may use.
  const auto add = [&](const char* name, float x, float size, const Tone& tone, const char* icon) {
    return Handle(
        AddIconButton(row, name, Area::At(anchor::kBottom, {x, kRowY}, Vec2(size)), tone, icon));
  };
  panel.home_btn = add("home_btn", -212, 64, tone::kCream, "home");
  panel.suffle_btn = add("suffle_btn", -104, 80, tone::kPlum, "restart");
  panel.undo_btn = add("undo_btn", 0, 92, tone::kBlue, "undo");
  panel.autosolve_btn = add("autosolve_btn", 104, 80, tone::kOrange, "wand");
  panel.collections_btn = add("collections_btn", 212, 64, tone::kCream, "collection");
}

void AddAutoSewing(GameObject& root, GameplayPanel& panel) {
  GameObject& row = AddElement(root, "miniGamePanel");
  panel.miniGamePanel = row;
  // Both buttons get the same area and differ in tone and badge, so whichever one shows stands in
  // the same place.
  const auto add = [&](const char* name, const Tone& tone) -> Button& {
    const Area area = Area::At(anchor::kBottom, {0, kRowY - 8}, {290, 72});
    Button& button = AddTextButton(row, name, area, tone, "Hud_AutoSew", "needle").button;
    PopIn(button.Owner());
    return button;
  };
  panel.autoSewingCount_btn = add("autoSewingCount_btn", tone::kBlue);
  panel.autoSewing_CountText = AddBadge(panel.autoSewingCount_btn->Owner(), 38);
  panel.autoSewingRv_btn = add("autoSewingRv_btn", tone::kOrange);
  // This badge is fixed, so its text is not handed to the panel as the count's is.
  AddBadge(panel.autoSewingRv_btn->Owner(), 38).text = '+';
}

void AddStageIndicator(GameObject& root, GameplayPanel& panel) {
  GameObject& indicator =
      AddElement(root, "stageIndicator", Area::At(anchor::kTop, {0, -46}, {196, 52}));
  panel.stageIndicator = indicator;
  GameObject& tag = AddTag(indicator, "Tag", Area::Fill());
  panel.StageName_Text = AddLabel(tag, "StageName_Text", Area::Fill(16, 8, 16, 11), {27});

  const Vec2 barSize(160, 20);
  panel.StageProgress_Image =
      AddProgressBar(indicator, "Progress", Area::At(anchor::kBottom, {0, -17}, barSize));
  // A knot between each two levels of the stage.
  for (int i = 1; i < game::kLevelsPerStage; ++i) {
    const Vec2 share(static_cast<float>(i) / game::kLevelsPerStage, 0.5f);
    AddImage(panel.StageProgress_Image->Owner(), "Knot",
             Area::At(share, {0, 0}, {5, barSize.y + 2}), "ui/rounded", theme::kPaper);
  }
}

void AddCountdown(GameObject& root, GameplayPanel& panel) {
  // The layers rely on the order in which they are added: the wooden disc, the green radial fill,
  // then a paper face inset by 7. The face hides the middle of the fill, so the time left reads as
  // a ring around the number.
  GameObject& timer =
      AddImage(root, "countDownTimer", Area::At(anchor::kTopRight, {-116, -46}, {56, 56}),
               "ui/disc", theme::kWood)
          .Owner();
  panel.countDownTimer = timer;
  panel.AdsInFillImage = AddImage(timer, "AdsInFillImage", Area::Fill(), "ui/disc", theme::kGreen);
  panel.AdsInFillImage->fillMethod = FillMethod::Radial;
  AddImage(timer, "Face", Area::Fill(7), "ui/disc", theme::kPaper);
  panel.AdsInCount_Text = AddLabel<RichText>(timer, "AdsInCount_Text", Area::Fill(10));
}

}  // namespace

void BuildGameplayPanel(GameObject& root) {
  auto& panel = root.Add<GameplayPanel>();
  AddGameButtons(root, panel);
  AddAutoSewing(root, panel);
  AddStageIndicator(root, panel);
  AddCountdown(root, panel);
}

}  // namespace content
