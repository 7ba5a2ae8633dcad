/*
 * Builds the home screen, the meta room screen and the prompt to tap on. Each builder adds its
 * panel component to the root it is given, then creates the elements and stores them in the
 * component's fields, so the component can drive widgets that it did not create. The two larger
 * screens share one footer layout, a wide button above a lower row with a left and a right entry.
 */
#include "content/panels/home_panels.h"

#include "content/widgets/buttons.h"
#include "content/widgets/hand.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "screens/home/home_panel.h"
#include "screens/home/meta_room_panel.h"
#include "screens/home/tap_to_continue.h"

namespace content {

using namespace engine;

namespace {

// Two of these fit side by side: with centres at -130 and 130 they span -255 to -5 and 5 to 255,
// inside the footer's 540.
constexpr Vec2 kEntrySize{250, 76};

/// The buttons at the foot of the screen, which rise into view.
GameObject& AddFooter(GameObject& root) {
  // The position is the middle of the area, so 115, half the height of 230, puts the lower edge on
  // the foot of the screen.
  GameObject& footer = AddElement(root, "Footer", Area::At(anchor::kBottom, {0, 115}, {540, 230}));
  SlideIn(footer, game::AnimationType::FromBottomPosition);
  return footer;
}

TextButton AddPlayButton(GameObject& footer, std::string name) {
  // The key is empty because both callers hand the label to their panel, which has its own field
  // for it.
  return AddTextButton(footer, std::move(name), Area::At(anchor::kBottom, {0, 166}, {340, 96}),
                       tone::kGreen, "", "play");
}

/// `side` is -1 for the left of the footer's lower row, and 1 for the right.
TextButton AddEntry(GameObject& footer, std::string name, float side, const Tone& tone,
                    const std::string& key, const std::string& icon) {
  const TextButton entry =
      AddTextButton(footer, std::move(name),
                    Area::At(anchor::kBottom, {130 * side, 62}, kEntrySize), tone, key, icon);
  ApplyStyle(entry.label, {24, tone.content, tone.edge});
  return entry;
}

Button& AddCollectionEntry(GameObject& footer) {
  return AddEntry(footer, "collection_btn", 1, tone::kBlue, "Common_Collection", "collection")
      .button;
}

/// "Challenge" over a second line, which is what it returns as the label.
TextButton AddChallengeEntry(GameObject& footer, std::string name, const Tone& tone,
                             const std::string& icon) {
  // The title gives up the lower part of the button. Of the height of 76 it keeps 14 to 36 from
  // the top, and the detail line takes 38 to 55, so the two do not overlap.
  const TextButton entry = AddEntry(footer, std::move(name), -1, tone, "Common_Challenge", icon);
  ApplyStyle(entry.label, {21, tone.content, tone.edge});
  RectTransform::Of(entry.label.Owner()).SetArea(Area::Fill(60, 14, 20, 40));
  return {entry.button,
          AddLabel<RichText>(entry.button.Owner(), "Detail", Area::Fill(58, 38, 18, 21),
                             {16, tone.content, tone.edge})};
}

GameObject& AddSwipeHint(GameObject& root, std::string name) {
  return AddHand(root, std::move(name), anchor::kCenter, {0, -90}, Gesture::Swipe);
}

}  // namespace

void BuildHomePanel(GameObject& root) {
  auto& panel = root.Add<game::HomePanel>();
  PopIn(AddImage(root, "Logo", Area::At({0.5f, 0.868f}, {0, 0}, {345, 115}), "ui/logo").Owner());
  panel.ArrowParent = AddSwipeHint(root, "ArrowParent");

  GameObject& footer = AddFooter(root);
  const TextButton play = AddPlayButton(footer, "Stage_btn");
  panel.Stage_btn = play.button;
  panel.stageProgressText = play.label;
  panel.collection_btn = AddCollectionEntry(footer);

  const TextButton challenge = AddChallengeEntry(footer, "challenege_btn", tone::kPlum, "trophy");
  panel.challenege_btn = challenge.button;
  panel.collectionProgressText = challenge.label;

  // Also built with side -1, so it covers the challenge entry exactly. Only its look is wanted,
  // hence the disabled button, and the panel gets the whole object rather than the button.
  const TextButton lock = AddChallengeEntry(footer, "challengeLockObj", tone::kCream, "lock");
  lock.button.SetEnabled(false);
  panel.challengeLockObj = lock.button.Owner();
  panel.collectionUnlockText = lock.label;
}

void BuildMetaRoomPanel(GameObject& root) {
  auto& panel = root.Add<game::MetaRoomPanel>();
  panel.swipeIndicator = AddSwipeHint(root, "swipeIndicator");

  GameObject& footer = AddFooter(root);
  const TextButton next = AddPlayButton(footer, "nextStage_btn");
  panel.nextStage_btn = next.button;
  panel.stageNameToLoad = next.label;
  panel.home_btn = AddEntry(footer, "home_btn", -1, tone::kCream, "Common_Home", "home").button;
  panel.collection_btn = AddCollectionEntry(footer);
}

void BuildTapToContinue(GameObject& root) {
  // The button is on this outer element and not on the tag inside it, so the area that takes the
  // tap is not tied to the small prompt that pops in.
  GameObject& button = AddElement(root, "tapToContinue");
  root.Add<game::TapToContinue>().tapToContinue = button.Add<Button>();
  GameObject& prompt = AddTag(button, "Prompt", Area::At(anchor::kBottom, {0, 96}, {440, 56}));
  PopIn(prompt);
  AddTranslatedLabel(prompt, "Story_TapToContinue", Area::Fill(24, 8, 24, 12));
}

}  // namespace content
