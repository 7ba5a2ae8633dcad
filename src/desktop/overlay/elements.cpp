/*
 * Builds panels, labels and buttons as engine UI elements under a given parent. A button is a
 * round panel with a label inside, and the Button component sits on the panel's own object, so the
 * whole panel is the button.
 */
#include "desktop/overlay/elements.h"

#include "engine/core/app_state.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float kCaptionSize = 22;
constexpr float kCaptionMargin = 6;

// The slices of 14 are wider than the corner radius of 12, so the curves lie wholly inside them.
// Of the 32 units, 32 - 14 - 14 = 4 are left in the middle to stretch.
struct RoundCorners {
  Sprite sprite = Sprite::FromSvg("round_corners", R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" data-slice="14 14 14 14">
        <rect width="32" height="32" rx="12" fill="#fff"/>
      </svg>)");
};

}  // namespace

Image& AddPanel(GameObject& parent, std::string name, const Area& area, Color color,
                Corners corners) {
  Image& panel = AddElement(parent, std::move(name), area).Add<Image>();
  panel.color = color;
  panel.raycastTarget = true;
  if (corners == Corners::Round) panel.sprite = AppState<RoundCorners>().sprite;
  return panel;
}

Text& AddLabel(GameObject& parent, std::string text, const Area& area, float fontSize,
               Color color) {
  Text& label = AddElement(parent, "label", area).Add<PlainText>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Button& AddButton(GameObject& parent, std::string name, std::string caption, const Area& area,
                  Color color) {
  GameObject& button = AddPanel(parent, std::move(name), area, color).Owner();
  AddLabel(button, std::move(caption), Area::Fill(kCaptionMargin), kCaptionSize, kWhite);
  return button.Add<Button>();
}

}  // namespace desktop
