#pragma once

#include <string>

#include "engine/core/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "support/engine_test.h"

namespace engine {

/// A screen canvas and an event system, in a window of the reference size.
class UiTest : public support::EngineTest {
 protected:
  UiTest() { Canvas::AddToScreen(root); }

  /// Placed by its centre from the bottom left, so that its position is also a screen point.
  static Area AreaAt(Vec2 center, Vec2 size = {100, 100}) {
    return Area::At(anchor::kBottomLeft, center, size);
  }

  /// A button that adds its name to `clicks`.
  Button& AddButton(GameObject& parent, const std::string& name, const Area& area) {
    Button& button = AddElement(parent, name, area).Add<Button>();
    button.onClick.Add(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  Text& AddText(const std::string& content, const Area& area) {
    Text& text = AddElement(root, "Label", area).Add<PlainText>();
    text.text = content;
    return text;
  }

  void Put(Vec2 point, int finger = 0) {
    Input::PlaceFinger(finger, point);
    RunFrames();
  }
  void Lift(int finger = 0) {
    Input::LiftFinger(finger);
    RunFrames();
  }
  void Tap(Vec2 point) {
    Put(point);
    Lift();
  }

  GameObject& root = GameObject::Create("Canvas");
  EventSystem& events = GameObject::Create("EventSystem").Add<EventSystem>();
  std::vector<std::string> clicks;
};

}  // namespace engine
