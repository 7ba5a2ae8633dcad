#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/text.h"

namespace engine {

/// One line of text to type into. A tap gives it the keyboard; Enter or a press elsewhere ends
/// that.
class InputField : public Component, public IPointerClickHandler {
 public:
  std::string text;
  /// Takes only digits, after an optional minus sign.
  bool integersOnly = false;
  int characterLimit = 32;
  /// Shows the text, and a caret while it has the keyboard.
  Handle<Text> display;
  /// Optional. Shown while the field is empty and idle.
  Handle<GameObject> placeholder;

  void OnPointerClick(const PointerEventData&) override { focused_ = true; }

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { focused_ = false; }

 private:
  void Type(char32_t character);

  bool focused_ = false;
};

}  // namespace engine
