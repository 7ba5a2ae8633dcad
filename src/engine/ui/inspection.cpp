#include "engine/ui/inspection.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/type/fonts.h"
#include "engine/ui/type/unicode.h"

namespace engine {
namespace {

constexpr float kMinLegibleSize = 12;
/// A text may shrink to fit its box, but no further than this.
constexpr float kMinShrunkSize = 16;
constexpr float kMinTouchSize = 44;
constexpr float kTolerance = 0.5f;
/// The points of a button that are tried in turn, in case something covers its middle.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}};

void VisitAll(const PlacementVisitor& visit) {
  for (const Canvas* canvas : Canvas::All()) VisitElements(*canvas, visit);
}

bool IsTappable(const GameObject& object) {
  const Button* button = object.Get<Button>();
  return button ? button->Enabled() && button->Interactable() : object.Get<InputField>() != nullptr;
}

/// A surface that stops touches, such as a dialog or a tray: what is laid on it must lie on it.
/// A button stops touches too, but a badge or a tag may hang off one.
bool IsPanel(const GameObject& object) {
  const Graphic* graphic = object.Get<Graphic>();
  return graphic && graphic->Enabled() && graphic->raycastTarget && !object.Get<Button>();
}

/// The screen boxes of the panels visited so far: each is visited before what lies on it.
class Panels {
 public:
  void Visit(const GameObject& object, const Placement& placement) {
    if (IsPanel(object)) boxes_[&object] = placement.ScreenRect();
  }

  /// The nearest panel beneath the element, if the element sticks out of it. What scrolls is cut
  /// off where its view ends, not where the panel does.
  const GameObject* Left(const GameObject& element, const Placement& placement) const {
    if (element.GetInParent<ScrollView>()) return nullptr;
    for (const GameObject* on = &element; on->Parent(); on = on->Parent()) {
      const RectTransform* area = on->Get<RectTransform>();
      if (area && area->crossesEdge) return nullptr;
      const auto panel = boxes_.find(on->Parent());
      if (panel == boxes_.end()) continue;
      const Rect box{panel->second.min - kTolerance, panel->second.max + kTolerance};
      const Rect rect = placement.ScreenRect();
      return box.Contains(rect.min) && box.Contains(rect.max) ? nullptr : on->Parent();
    }
    return nullptr;
  }

 private:
  std::unordered_map<const GameObject*, Rect> boxes_;
};

const Text* ShownText(const GameObject& object, const Placement& placement) {
  const Text* text = object.Get<Text>();
  const bool isShown = text && text->Enabled() && !text->text.empty() && text->color.a > 0;
  return isShown && placement.IsVisible() ? text : nullptr;
}

/// Reference pixels to one of the element's units, once whatever pops or pulses has settled.
float SettledScale(const GameObject& element) {
  const Canvas& canvas = *element.GetInParent<Canvas>();
  if (!canvas.IsInWorld()) return 1;
  const Vec3 scale = canvas.Owner().LocalScale();
  // Scaling the canvas's own object is how a bubble pops in.
  return canvas.Project()->scale.y / Canvas::ScreenScale() / std::clamp(scale.y, 0.01f, 1.0f);
}

void CheckText(const Text& text, const Placement& placement, std::vector<std::string>& problems) {
  const auto report = [&](std::string_view fault) {
    problems.push_back(fmt::format("text \"{}\" of {} {}", text.text, text.Owner().Name(), fault));
  };
  const TextLayout& layout = text.LayoutIn(placement.rect.Size());
  if (!layout.FitsIn(placement.rect.Size())) report("overflows its box");
  const float size = layout.fontSize * SettledScale(text.Owner());
  if (size < kMinLegibleSize) report("is too small to read");
  if (layout.fontSize < text.fontSize && size < kMinShrunkSize - kTolerance) {
    report(fmt::format("is shrunk to {:.0f} px", size));
  }
  if (SplitsAWord(ToUtf32(text.text), layout.lines)) report("breaks a line inside a word");
  if (!Fonts::HasGlyphs(text.text)) report("lacks a glyph");
}

void CheckButton(const GameObject& button, const Placement& placement,
                 std::vector<std::string>& problems) {
  const Vec2 size = placement.rect.Size() * SettledScale(button);
  if (std::min(size.x, size.y) < kMinTouchSize - kTolerance) {
    problems.push_back(
        fmt::format("button {} is only {:.0f}x{:.0f}", button.Name(), size.x, size.y));
  }
  const Rect screen{Vec2(-kTolerance), Screen::Size() + kTolerance};
  const Rect rect = placement.ScreenRect();
  if (!button.GetInParent<ScrollView>() &&
      !(screen.Contains(rect.min) && screen.Contains(rect.max))) {
    problems.push_back(fmt::format("button {} is off the screen", button.Name()));
  }
}

}  // namespace

std::vector<ReachableButton> ReachableButtons() {
  const TouchMap touchMap;
  std::vector<ReachableButton> buttons;
  VisitAll([&](GameObject& object, const Placement& placement) {
    if (!IsTappable(object) || !placement.IsVisible()) return;
    const Rect rect = placement.VisibleRect();
    for (const Vec2 probe : kProbes) {
      const Vec2 point = glm::round(rect.min + rect.Size() * probe);
      if (touchMap.ClickTargetAt(point) == &object) return buttons.push_back({object, point});
    }
  });
  return buttons;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  VisitAll([&](GameObject& object, const Placement& placement) {
    if (const Text* text = ShownText(object, placement)) texts.push_back(text->text);
  });
  return texts;
}

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems;
  Panels panels;
  VisitAll([&](GameObject& object, const Placement& placement) {
    if (placement.IsVisible()) panels.Visit(object, placement);
    const Text* text = ShownText(object, placement);
    if (text) CheckText(*text, placement, problems);
    if (IsTappable(object)) CheckButton(object, placement, problems);
    if (!text && !(IsTappable(object) && placement.IsVisible())) return;
    if (const GameObject* panel = panels.Left(object, placement)) {
      problems.push_back(fmt::format("{} {} leaves its panel {}", text ? "text" : "button",
                                     object.Name(), panel->Name()));
    }
  });
  return problems;
}

}  // namespace engine
