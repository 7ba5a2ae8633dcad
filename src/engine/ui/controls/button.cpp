/*
 * Turns pointer events into a tint on the object's rectangle, and passes a click on through
 * onClick only while the button is interactable.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.86f, 0.84f, 0.86f, 1};
constexpr Color kUnusableTint{0.78f, 0.74f, 0.76f, 1};

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState(false);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (interactable_) onClick.Raise();
}

void Button::ShowState(bool pressed) {
  RectTransform* rect = Owner().Get<RectTransform>();
  if (!rect) return;
  const Color shade = !interactable_ ? kUnusableTint : pressed ? kPressedTint : kWhite;
  // The rectangle keeps its own alpha, so a half-faded button stays half-faded when pressed.
  rect->tint = shade.WithAlpha(rect->tint.a);
}

}  // namespace engine
