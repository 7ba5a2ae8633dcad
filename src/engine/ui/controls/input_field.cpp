/*
 * Each frame settles first whether a press has taken the focus away, then feeds the typed
 * characters to Type, and writes the outcome to the display in the late update.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/input.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/type/unicode.h"

namespace engine {
namespace {

constexpr char kCaret[] = "|";

}  // namespace

void InputField::OnUpdate() {
  if (focused_ && Input::PointerPressed()) {
    focused_ = TouchMap().ClickTargetAt(Input::PointerPosition()) == &Owner();
  }
  for (const char32_t character : ToUtf32(Input::TypedText())) {
    // Asked again for each character, because a newline drops the focus and the rest must then be
    // ignored.
    if (focused_) Type(character);
  }
}

void InputField::OnLateUpdate() {
  if (display) display->text = focused_ ? text + kCaret : text;
  if (placeholder) placeholder->SetActive(text.empty() && !focused_);
}

void InputField::Type(char32_t character) {
  // Edited as code points, so that a backspace removes a whole character, not one byte of it.
  std::u32string characters = ToUtf32(text);
  const bool isNumeric =
      (character >= U'0' && character <= U'9') || (character == U'-' && characters.empty());
  if (character == U'\n') {
    focused_ = false;
  } else if (character == U'\b') {
    if (!characters.empty()) characters.pop_back();
  } else if (std::ssize(characters) < characterLimit &&
             (integersOnly ? isNumeric : character >= U' ')) {
    characters += character;
  }
  text = ToUtf8(characters);
}

}  // namespace engine
