#include "content/panels/result_panels.h"

#include <fmt/format.h>

#include "content/panels/main_ui.h"
#include "content/widgets/buttons.h"
#include "content/widgets/celebration.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "gameplay/data/level_data.h"
#include "screens/results/challenege_progress_panel.h"
#include "screens/results/challenge_complete_panel.h"
#include "screens/results/level_complete_panel.h"

namespace content {

using namespace engine;
using game::LevelCompletePanel;

namespace {

/// Pale enough to read on the red ribbon.
constexpr std::pair<const char*, Color> kPraise[] = {
    {"Praise_Awesome", Color::Rgb(0xFFF0A0)},
    {"Praise_Beautiful", Color::Rgb(0xFFE3EE)},
    {"Praise_WellDone", Color::Rgb(0xDDFBE0)},
    {"Praise_Perfect", Color::Rgb(0xDDF6FF)},
};

constexpr float kTickStep = 68;
/// From the edge of a panel to its stitches.
constexpr float kSheetStitchInset = 16;

/// While it shows, the element that it takes the place of is hidden.
class Replaces : public Component {
 public:
  Handle<GameObject> replaced;

 protected:
  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool shown) {
    if (GameObject* element = replaced.Get()) element->SetActive(shown);
  }
};

/// A button with the coins that it pays at its right end.
Button& AddPayingButton(GameObject& sheet, std::string name, float y, const Tone& tone,
                        const std::string& key, int coins) {
  const TextButton pay = AddTextButton(
      sheet, std::move(name), Area::At(anchor::kBottomRight, {-172, y}, {284, 72}), tone, key);
  RectTransform::Of(pay.label.Owner()).SetArea(Area::Fill(20, 13, 122, 20));
  GameObject& chip = AddImage(pay.button.Owner(), "Coins",
                              Area::At(anchor::kRight, {-67, 3.5f}, {98, 38}), "ui/pill", tone.edge)
                         .Owner();
  AddCoin(chip, Area::At(anchor::kLeft, {19, 0}, {32, 32}));
  AddLabel(chip, "Amount", Area::Fill(36, 4, 8, 4), {21, kWhite}, fmt::format("+{}", coins));
  return pay.button;
}

/// An embroidery hoop with the stage's progress in it, or a rosette in its place.
void AddStageMedal(GameObject& sheet, LevelCompletePanel& panel) {
  // The rays are cut off at the stitched border.
  GameObject& medal = AddElement(sheet, "Medal", Area::Fill(kSheetStitchInset));
  RectTransform::Of(medal).clipsChildren = true;
  GameObject& hoop =
      AddImage(medal, "Hoop", Area::At(anchor::kBottomLeft, {88, 102}, {144, 152}), "ui/hoop")
          .Owner();
  panel.percent_text = AddLabel(hoop, "percent_text", Area::Centered({0, -2}, {92, 50}), {38});
  // On the middle of the rosette's disc, above its ribbons.
  panel.rays = AddRays(medal, "rays", Area::At(anchor::kBottomLeft, {88, 108}, {250, 250}));
  Image& rosette = AddImage(medal, "awsome_image",
                            Area::At(anchor::kBottomLeft, {88, 91}, {140, 166}), "ui/rosette");
  panel.awsome_image = rosette.Owner();
  // Its clasp would peek out above the rosette.
  rosette.Owner().Add<Replaces>().replaced = hoop;
  panel.sprites.assign(std::size(kPraise), rosette.sprite);
}

/// A hoop near the top of the dialog. Returns the place in it for a prize's picture.
GameObject& AddPrizeHoop(GameObject& dialog, float y) {
  GameObject& hoop =
      AddImage(dialog, "Hoop", Area::At(anchor::kTop, {0, y}, {264, 280}), "ui/hoop").Owner();
  return AddElement(hoop, "Prize", Area::Centered({0, -3}, {168, 168}));
}

/// Numbered places for the group's levels. Returns the ticks that cover them.
std::vector<Handle<GameObject>> AddTicks(GameObject& dialog, float y) {
  std::vector<Handle<GameObject>> ticks;
  for (int i = 0; i < game::kLevelsPerStage; ++i) {
    const float x = (i - (game::kLevelsPerStage - 1) / 2.0f) * kTickStep;
    GameObject& place = AddWell(dialog, "Level", Area::At(anchor::kBottom, {x, y}, {52, 52}));
    AddLabel(place, "Number", Area::Fill(8, 12, 8, 8), {}, std::to_string(i + 1));
    GameObject& tick = AddRoundFace(place, "Tick", Area::Fill(-2), tone::kGreen, "tick");
    PopIn(tick, 0.25f + 0.08f * i);
    ticks.push_back(tick);
  }
  return ticks;
}

Button& AddMainButton(GameObject& dialog, std::string name, const std::string& key,
                      const std::string& icon) {
  return AddTextButton(dialog, std::move(name), Area::At(anchor::kBottom, {0, 78}, {300, 84}),
                       tone::kGreen, key, icon)
      .button;
}

/// The way out once a level is won, when the close button is hidden: it takes the close button's
/// place on the dialog's corner, so that the main button stays centred with or without it.
Button& AddHomeButton(GameObject& dialog, std::string name) {
  Button& button = AddCornerButton(dialog, std::move(name), tone::kCream, "home");
  PopIn(button.Owner());
  return button;
}

}  // namespace

void BuildLevelCompletePanel(GameObject& root) {
  auto& panel = root.Add<LevelCompletePanel>();
  panel.StitchImage = AddImage(root, "StitchImage", Area::Centered({0, 120}, {360, 360}), "");

  // A sheet at the foot of the screen, with no dimmer: the embroidery above it is the reward.
  const Area sheetArea = Area::At(anchor::kBottom, {0, 150}, {500, 262});
  GameObject& sheet = AddPanel(root, "levelCompletePanel", sheetArea);
  panel.levelCompletePanel = sheet;
  SlideIn(sheet, game::AnimationType::FromBottomPosition);
  AddStageMedal(sheet, panel);
  panel.awsome_text = AddRibbon(sheet, Area::At(anchor::kTop, {0, -6}, {420, 84}), "");
  for (const auto& [key, color] : kPraise) panel.sprite_text.push_back({key, color});

  panel.RvEarningButton = AddPayingButton(sheet, "RvEarningButton", 158, tone::kOrange,
                                          "Result_Bonus", LevelCompletePanel::kOfferCoins);
  panel.Next =
      AddPayingButton(sheet, "Next", 74, tone::kGreen, "Common_Next", LevelCompletePanel::kCoins);

  AddConfetti(root, "Confetti");
  panel.MoneyParticle = AddCoinFlight(root, "MoneyParticle", sheetArea, WalletCoinArea());
}

void BuildChallengeProgressPanel(GameObject& root) {
  auto& panel = root.Add<game::ChallenegeProgressPanel>();
  GameObject& dialog = AddDialog(root, {450, 630}, "Common_Challenge");
  panel.close_btn = AddCloseButton(dialog, "close_btn");
  panel.prizeText =
      AddLabel<RichText>(dialog, "prizeText", Area::At(anchor::kTop, {0, -96}, {370, 62}));

  GameObject& prize = AddPrizeHoop(dialog, -268);
  panel.prize_bgImage = AddImage(prize, "prize_bgImage", Area::Fill(), "", Color::Rgb(0xA3BDD1));
  panel.prize_bgImage->silhouette = true;
  panel.prize_fillImage = AddImage(prize, "prize_fillImage", Area::Fill(), "");
  panel.prize_fillImage->fillMethod = FillMethod::Vertical;
  GameObject& tag = AddTag(dialog, "Percent", Area::At(anchor::kTop, {0, -396}, {124, 46}));
  panel.fillPercent = AddLabel<RichText>(tag, "fillPercent", Area::Fill(12, 6, 12, 9));

  panel.ticks = AddTicks(dialog, 168);
  panel.Play_challenge_btn = AddMainButton(dialog, "Play_challenge_btn", "Common_Play", "play");
  panel.Home_btn = AddHomeButton(dialog, "Home_btn");
  panel.particle = AddConfetti(root, "particle");
}

void BuildChallengeCompletePanel(GameObject& root) {
  auto& panel = root.Add<game::ChallengeCompletePanel>();
  GameObject& dialog = AddDialog(root, {450, 600}, "Result_PrizeWon");
  panel.close_btn = AddCloseButton(dialog, "close_btn");

  constexpr float kHoopY = -228;
  AddRays(dialog, "Rays", Area::At(anchor::kTop, {0, kHoopY}, {390, 390}));
  GameObject& prize = AddPrizeHoop(dialog, kHoopY);
  PopIn(prize, 0.3f);
  panel.prize_image = AddImage(prize, "prize_image", Area::Fill(), "");
  panel.prize_text = AddLabel<RichText>(dialog, "prize_text",
                                        Area::At(anchor::kBottom, {0, 176}, {370, 80}), {28});

  panel.claim_btn = AddMainButton(dialog, "claim_btn", "Common_Claim", "gift");
  panel.home_btn = AddHomeButton(dialog, "home_btn");
  panel.particle = AddConfetti(root, "particle");
}

}  // namespace content
