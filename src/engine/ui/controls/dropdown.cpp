/*
 * Unfolding measures the dropdown on screen, then builds a separate canvas one sort order above
 * its own with a button for each option. Choosing an option folds that canvas and goes through
 * SetValue, which updates the caption and raises the event. Unfold itself begins with Fold, so
 * list_ refers to one list at a time.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/placement.h"

namespace engine {
namespace {

constexpr float kOptionPadding = 8;

Rect ScreenRectOf(const GameObject& element, const Canvas& canvas) {
  Rect rect;
  VisitElements(canvas, [&](GameObject& object, const Placement& placement) {
    if (&object == &element) rect = placement.ScreenRect();
  });
  return rect;
}

}  // namespace

void Dropdown::SetValue(int value) {
  if (options.empty()) return;
  value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  if (caption) caption->text = options[value];
  // The new index is stored before the event is raised, so a handler that reads Value() already
  // sees it.
  if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

void Dropdown::OnWake() {
  onClick.Add(*this, &Dropdown::Unfold);
  // Fills the caption at the start; the event is raised only if value_ had to be clamped.
  SetValue(value_);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Fold();
}

void Dropdown::Unfold() {
  Fold();
  const Canvas& home = *Owner().GetInParent<Canvas>();
  const Rect rect = ScreenRectOf(Owner(), home);
  // On a canvas of its own the list covers later siblings, and a tap beside it folds it.
  list_ = GameObject::Create("Dropdown List");
  Canvas::AddToScreen(*list_, home.sortOrder + 1).ignoresEventSystem = home.ignoresEventSystem;
  list_->Add<Button>().onClick.Add(*this, &Dropdown::Fold);

  const Vec2 size = rect.Size() / Canvas::ScreenScale();
  Vec2 center = rect.Center() / Canvas::ScreenScale();
  for (int i = 0; i < std::ssize(options); ++i) {
    // Y grows upward, so each option sits one height below the last: from a centre at 300 and a
    // height of 40, they go to 260, 220 and so on.
    center.y -= size.y;
    AddOption(i, Area::At(anchor::kBottomLeft, center, size));
  }
}

void Dropdown::AddOption(int index, const Area& area) {
  GameObject& option = AddElement(*list_, fmt::format("Option {}", index), area);
  Image& backing = option.Add<Image>();
  backing.sprite = optionSprite;
  backing.preserveAspect = false;
  Text& label = AddElement(option, "Label", Area::Fill(kOptionPadding)).Add<PlainText>();
  label.text = options[index];
  label.color = caption ? caption->color : kBlack;
  if (caption) label.fontSize = caption->fontSize;
  option.Add<Button>().onClick.Add(*this, [this, index] {
    Fold();
    SetValue(index);
  });
}

void Dropdown::Fold() {
  if (list_) list_->Destroy();
}

}  // namespace engine
