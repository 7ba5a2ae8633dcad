/*
 * Composes the pictures and surfaces of a screen from AddImage, which creates an element, loads
 * its sprite and tints it. Larger pieces nest these calls, and the object or image returned is the
 * part that callers go on to fill or change. Only the panel, the dimmer and the backdrop set
 * raycastTarget here; the others keep the default of Image.
 */
#include "content/widgets/surfaces.h"

#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "game_services/audio/audio_manager.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kDimming = Color::Rgb(0x2B1238, 0.68f);
constexpr float kKnitStrength = 0.16f;
constexpr float kRibbonHeight = 84;
constexpr float kIconShadowDrop = 2;

/// A dialog takes the place of the settings panel, which would otherwise stay out beneath it.
class FoldsAwaySettings : public Component {
 protected:
  void OnEnable() override {
    // Without an audio manager, or before it has a settings panel, there is nothing to close.
    const game::AudioManager* audio = game::AudioManager::Existing();
    if (audio && audio->setting) audio->setting->ClosePanel();
  }
};

}  // namespace

Image& AddImage(GameObject& parent, std::string name, const Area& area, const std::string& sprite,
                Color color) {
  Image& image = AddElement(parent, std::move(name), area).Add<Image>();
  // With an empty path the sprite stays unset, which AddDimmer relies on to get a plain tinted
  // area.
  if (!sprite.empty()) image.sprite = Sprite::Load(sprite);
  image.color = color;
  return image;
}

GameObject& AddIcon(GameObject& parent, const std::string& icon, const Area& area,
                    const Tone& tone) {
  GameObject& object = AddElement(parent, "Icon", area);
  const std::string sprite = "icons/" + icon;
  // The opposite insets shift the copy by 2 without changing its size. It is added before the
  // shape, which belongs on top.
  AddImage(object, "Shadow", Area::Fill(0, kIconShadowDrop, 0, -kIconShadowDrop), sprite,
           tone.edge);
  AddImage(object, "Shape", Area::Fill(), sprite, tone.content);
  return object;
}

Image& AddCoin(GameObject& parent, const Area& area) {
  return AddImage(parent, "Coin", area, "ui/coin");
}

GameObject& AddPanel(GameObject& parent, std::string name, const Area& area) {
  Image& panel = AddImage(parent, std::move(name), area, "ui/panel");
  panel.raycastTarget = true;
  return panel.Owner();
}

GameObject& AddCard(GameObject& parent, std::string name, const Area& area) {
  return AddImage(parent, std::move(name), area, "ui/card").Owner();
}

GameObject& AddWell(GameObject& parent, std::string name, const Area& area) {
  return AddImage(parent, std::move(name), area, "ui/well").Owner();
}

GameObject& AddTag(GameObject& parent, std::string name, const Area& area) {
  return AddImage(parent, std::move(name), area, "ui/tag").Owner();
}

Image& AddDimmer(GameObject& parent) {
  Image& dimmer = AddImage(parent, "Dimmer", Area::Fill(), "", kDimming);
  dimmer.raycastTarget = true;
  return dimmer;
}

GameObject& AddScreenBackdrop(GameObject& parent) {
  // The negative inset stretches the picture one pixel past the parent on each side.
  Image& backdrop = AddImage(parent, "Backdrop", Area::Fill(-1), "ui/backdrop");
  backdrop.raycastTarget = true;
  AddImage(backdrop.Owner(), "Knit", Area::Fill(), "ui/knit", kWhite.WithAlpha(kKnitStrength));
  return backdrop.Owner();
}

PlainText& AddRibbon(GameObject& parent, const Area& area, const std::string& titleKey) {
  GameObject& ribbon = AddImage(parent, "Ribbon", area, "ui/ribbon").Owner();
  RectTransform::Of(ribbon).crossesEdge = true;
  PlainText& title = AddLabel(ribbon, "Title", Area::Fill(46, 14, 46, 30),
                              TextStyle::Outlined(32, tone::kRose.edge));
  // With an empty key the title has no text and no translation, so the caller can write its own
  // into the label returned.
  if (!titleKey.empty()) Translate(title, titleKey);
  return title;
}

GameObject& AddDialog(GameObject& parent, Vec2 size, const std::string& titleKey) {
  // The dimmer is a sibling of the panel, not its parent. Hiding the returned panel alone
  // therefore leaves the dimmer in place; hide the common parent to hide the whole dialog. The
  // settings are folded away whenever the dimmer is enabled.
  AddDimmer(parent).Owner().Add<FoldsAwaySettings>();
  GameObject& panel = AddPanel(parent, "Dialog", Area::Centered({0, 0}, size));
  PopIn(panel);
  // The ribbon is a child of the panel and so pops in with it. It is 50 narrower: a dialog 600
  // wide gets a ribbon of 550.
  AddRibbon(panel, Area::At(anchor::kTop, {0, -12}, {size.x - 50, kRibbonHeight}), titleKey);
  return panel;
}

Image& AddProgressBar(GameObject& parent, std::string name, const Area& area) {
  GameObject& groove = AddImage(parent, std::move(name), area, "ui/bar_track").Owner();
  // The name and the area belong to the groove, while the image returned is its child, inset by 2
  // on all sides. To move or hide the whole bar, use the parent of that image's owner.
  return AddImage(groove, "Fill", Area::Fill(2), "ui/bar_fill");
}

SpeechBubble AddSpeechBubble(GameObject& parent, std::string name, const Area& area) {
  GameObject& bubble = AddImage(parent, std::move(name), area, "ui/bubble").Owner();
  Image& tail =
      AddImage(bubble, "Tail", Area::At(anchor::kBottom, {0, -11}, {40, 32}), "ui/bubble_tail");
  return {bubble, tail.Owner(), AddLabel(bubble, "Speech", Area::Fill(20, 14, 20, 14), {22})};
}

}  // namespace content
