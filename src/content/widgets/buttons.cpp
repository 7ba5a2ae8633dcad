/*
 * Assembles buttons, toggles and fields from images, icons and labels. The faces are plain objects
 * built first, and the functions that need a control add a Button, InputField or Dropdown
 * component to them. Round and lozenge faces take their sprite from the tone's name, so a tone
 * used with them needs an image of that name. Lozenges also derive the sizes of their contents
 * from their own height.
 */
#include "content/widgets/buttons.h"

#include "content/widgets/labels.h"
#include "content/widgets/surfaces.h"

namespace content {

using namespace engine;

namespace {

/// A button's face lies above its lip, so what it shows is a little above its middle.
constexpr Area kRoundFace{.anchorMin = {0.225f, 0.265f}, .anchorMax = {0.775f, 0.815f}};
// These four are shares of a lozenge's height. At a height of 100 the lip is 10, the label's size
// 38, the icon 46 and the space at either end 28.
constexpr float kLipShare = 0.1f;
constexpr float kLabelShare = 0.38f;
constexpr float kIconShare = 0.46f;
constexpr float kEndShare = 0.28f;
constexpr float kFieldPadding = 14;

PlainText& AddFieldText(GameObject& field, std::string name, Color color, std::string text = "") {
  PlainText& label =
      AddLabel(field, std::move(name), Area::Fill(kFieldPadding, 4, kFieldPadding, 2),
               {.size = 22, .color = color, .alignment = anchor::kLeft}, std::move(text));
  // Keeps a field's text on one line, however long it is.
  label.wrap = false;
  return label;
}

}  // namespace

GameObject& AddRoundFace(GameObject& parent, std::string name, const Area& area, const Tone& tone,
                         const std::string& icon) {
  GameObject& face =
      AddImage(parent, std::move(name), area, "ui/round_" + std::string(tone.name)).Owner();
  // The anchors of kRoundFace are fractions, so the icon scales with the face. Their vertical
  // middle is (0.265 + 0.815) / 2 = 0.54, which lifts it off the lip.
  AddIcon(face, icon, kRoundFace, tone);
  return face;
}

Button& AddIconButton(GameObject& parent, std::string name, const Area& area, const Tone& tone,
                      const std::string& icon) {
  return AddRoundFace(parent, std::move(name), area, tone, icon).Add<Button>();
}

Button& AddCornerButton(GameObject& dialog, std::string name, const Tone& tone,
                        const std::string& icon) {
  Button& button = AddIconButton(dialog, std::move(name),
                                 Area::At(anchor::kTopRight, {-14, -6}, {58, 58}), tone, icon);
  // It sits on the dialog's corner.
  RectTransform::Of(button.Owner()).crossesEdge = true;
  return button;
}

Button& AddCloseButton(GameObject& dialog, std::string name) {
  return AddCornerButton(dialog, std::move(name), tone::kRose, "close");
}

// Only the look of a button: it adds no Button, so it can also serve where nothing is to be
// pressed.
Lozenge AddLozenge(GameObject& parent, std::string name, const Area& area, const Tone& tone,
                   const std::string& key, const std::string& icon) {
  GameObject& face =
      AddImage(parent, std::move(name), area, "ui/button_" + std::string(tone.name)).Owner();
  // Read once, here. The icon and label get fixed measures from it and do not follow if the face
  // is resized later.
  const float height = RectTransform::Of(face).Size().y;
  const float end = height * kEndShare;
  const float lip = height * kLipShare;
  // Zero without an icon, which makes the label's left and right insets equal and centres it on
  // the face.
  const float iconSize = icon.empty() ? 0 : height * kIconShare;
  const Area iconArea = Area::At(anchor::kLeft, {end + iconSize / 2, lip / 2}, Vec2(iconSize));
  // A coin is drawn by its own function and, unlike the other icons, takes no colours from the
  // tone.
  if (icon == "coin") {
    AddCoin(face, iconArea);
  } else if (!icon.empty()) {
    AddIcon(face, icon, iconArea, tone);
  }
  RichText& label = AddLabel<RichText>(
      face, "Label", Area::Fill(end + iconSize * 1.1f, 1.8f * lip, end, 2.8f * lip),
      {std::round(height * kLabelShare), tone.content, tone.edge});
  // An empty key leaves the label without a translation, for callers that write the text
  // themselves.
  if (!key.empty()) Translate(label, key);
  return {face, label};
}

TextButton AddTextButton(GameObject& parent, std::string name, const Area& area, const Tone& tone,
                         const std::string& key, const std::string& icon) {
  const Lozenge lozenge = AddLozenge(parent, std::move(name), area, tone, key, icon);
  return {lozenge.face.Add<Button>(), lozenge.label};
}

RichText& AddBadge(GameObject& button, float width) {
  GameObject& rim = AddImage(button, "Badge", Area::At(anchor::kTopRight, {-10, -8}, {width, 32}),
                             "ui/pill", theme::kPaper)
                        .Owner();
  // Inset by 2.5, so that the paper pill behind it shows as a rim.
  AddImage(rim, "Face", Area::Fill(2.5f), "ui/pill", Color::Rgb(0xC9303F));
  // Returned empty. The caller writes the count, and chooses a `width` that holds it, as the badge
  // does not grow.
  return AddLabel<RichText>(rim, "Count", Area::Fill(5, 3, 5, 3), {18, kWhite});
}

// Two whole faces share one Button on their parent. It starts out on, and whoever flips it must
// switch both faces, since nothing here ties one to the other.
Toggle AddToggle(GameObject& parent, std::string name, const Area& area, const std::string& icon) {
  GameObject& object = AddElement(parent, std::move(name), area);
  GameObject& on = AddRoundFace(object, "on", Area::Fill(), tone::kGreen, icon);
  GameObject& off = AddRoundFace(object, "off", Area::Fill(), tone::kCream, icon);
  AddImage(off, "Slash", {.anchorMin = {0.14f, 0.18f}, .anchorMax = {0.86f, 0.9f}}, "icons/slash",
           theme::kRed);
  off.SetActive(false);
  return {object.Add<Button>(), on, off};
}

InputField& AddInputField(GameObject& parent, std::string name, const Area& area,
                          std::string placeholder) {
  GameObject& well = AddWell(parent, std::move(name), area);
  // Text that does not wrap can outgrow the well, so it is cut off at the well's edge.
  RectTransform::Of(well).clipsChildren = true;
  InputField& field = well.Add<InputField>();
  // Placeholder and typed text fill the same area, so only one of them should show at a time. The
  // field is given the placeholder's object, but the typed text's label itself.
  field.placeholder =
      AddFieldText(well, "Placeholder", theme::kSoftInk, std::move(placeholder)).Owner();
  field.display = AddFieldText(well, "Text", theme::kInk);
  return field;
}

Dropdown& AddDropdown(GameObject& parent, std::string name, const Area& area,
                      std::vector<std::string> options) {
  GameObject& well = AddWell(parent, std::move(name), area);
  AddImage(well, "Arrow", Area::At(anchor::kRight, {-26, 0}, {22, 22}), "icons/down", theme::kInk);
  Dropdown& dropdown = well.Add<Dropdown>();
  dropdown.options = std::move(options);
  dropdown.optionSprite = Sprite::Load("ui/card");
  dropdown.caption = AddFieldText(well, "Caption", theme::kInk);
  // Comes last, so that the options and the caption are in place when the first option is chosen.
  dropdown.SetValue(0);
  return dropdown;
}

}  // namespace content
