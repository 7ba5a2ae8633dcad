/*
 * Turns calls repeated every frame into lasting elements. Show finds or builds the Control for a
 * kind and rectangle and marks it wanted; the Control's late update clears the mark, and destroys
 * the object if no call has renewed it. Clicks and edits wait in the element until the next call
 * hands them back.
 */
#include "engine/ui/overlay/immediate_gui.h"

#include <map>
#include <tuple>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/canvas.h"

namespace engine {
namespace {

enum class Kind { Label, Button, Field };

constexpr Color kButtonColor = Color::Rgb(0x33343f, 0.9f);
constexpr Color kFieldColor = Color::Rgb(0x111118, 0.9f);
constexpr float kGap = 1;
constexpr float kPadding = 4;
constexpr float kFontSize = 17;
constexpr float kMinFontSize = 12;

/// Behind the immediate face stands an ordinary element, which goes when it is not asked for.
class Control : public Component {
 public:
  Handle<Text> label;
  bool wanted = true;
  // Set by the button's callback and cleared by the call that reports it, so several clicks
  // between two calls count as one.
  bool clicked = false;
  /// What a field last handed out. The caller's text counts only once it differs from this.
  std::string returned;

 protected:
  void OnLateUpdate() override {
    // Reads and clears the mark in one step, so one call keeps the control through one late
    // update.
    if (!std::exchange(wanted, false)) Owner().Destroy();
  }
};

struct Controls {
  Handle<GameObject> canvas;
  std::map<std::tuple<Kind, float, float, float, float>, Handle<Control>> byPlace;
};

GameObject& OverlayCanvas() {
  Handle<GameObject>& canvas = AppState<Controls>().canvas;
  if (!canvas) {
    canvas = GameObject::Create("ImmediateGui");
    canvas->KeepAcrossScenes();
    Canvas::AddToScreen(*canvas, canvas_order::kOverlay).ignoresEventSystem = true;
  }
  return *canvas;
}

Control& Create(Kind kind, const Rect& rect, const std::string& name) {
  const float scale = Canvas::ScreenScale();
  // Turns pixels with y down into reference units with y up. At a scale of 2, a rectangle from
  // (20, 40) to (220, 100) is centred at (60, -35) and measures 100 by 30, less the gap on both
  // sides: 98 by 28.
  GameObject& object = AddElement(OverlayCanvas(), name,
                                  Area::At(anchor::kTopLeft, rect.Center() * Vec2(1, -1) / scale,
                                           rect.Size() / scale - 2 * kGap));
  Control& control = object.Add<Control>();
  Text& label = AddElement(object, "Label", Area::Fill(kPadding)).Add<PlainText>();
  label.fontSize = kFontSize;
  label.minFontSize = kMinFontSize;
  control.label = label;
  if (kind == Kind::Label) {
    label.outlineWidth = 1;
  } else if (kind == Kind::Button) {
    object.Add<Image>().color = kButtonColor;
    object.Add<Button>().onClick.Add(control, [&control] { control.clicked = true; });
  } else {
    object.Add<Image>().color = kFieldColor;
    object.Add<InputField>().display = label;
  }
  return control;
}

Control& Show(Kind kind, const Rect& rect, const std::string& text) {
  auto& byPlace = AppState<Controls>().byPlace;
  // Forgets controls that have gone, or a rectangle that moves would leave an entry behind for
  // each place it has been.
  std::erase_if(byPlace, [](const auto& entry) { return !entry.second; });
  // The coordinates are compared exactly, so a rectangle that shifts at all gets a new control,
  // without the old one's edits. A new key starts with an empty handle, which the next line fills.
  Handle<Control>& control = byPlace[{kind, rect.min.x, rect.min.y, rect.max.x, rect.max.y}];
  if (!control) control = Create(kind, rect, text);
  control->wanted = true;
  control->label->text = text;
  return *control;
}

}  // namespace

Rect ImmediateGui::ScreenFraction(Vec2 position, Vec2 size) {
  return {position * Screen::Size(), (position + size) * Screen::Size()};
}

void ImmediateGui::Label(const Rect& rect, const std::string& text) {
  Show(Kind::Label, rect, text);
}

bool ImmediateGui::Button(const Rect& rect, const std::string& text) {
  return std::exchange(Show(Kind::Button, rect, text).clicked, false);
}

std::string ImmediateGui::TextField(const Rect& rect, const std::string& text) {
  Control& control = Show(Kind::Field, rect, text);
  InputField& field = *control.Owner().Get<InputField>();
  // If the caller passes "ab" again after the user has typed "abc", "ab" equals what was last
  // returned, so the edit stays and "abc" is returned.
  if (text != control.returned) field.text = text;
  return control.returned = field.text;
}

}  // namespace engine
