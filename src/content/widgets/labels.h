#pragma once

#include <string>

#include "content/widgets/theme.h"
#include "engine/ui/graphics/text.h"

namespace content {

/// Every label shrinks, down to what is still readable, when a language needs the room.
struct TextStyle {
  float size = 24;
  engine::Color color = theme::kInk;
  /// An outline with a drop shadow, unless it is clear.
  engine::Color edge = engine::kClear;
  engine::Vec2 alignment = engine::anchor::kCenter;

  /// White with a dark outline: readable over anything.
  static TextStyle Outlined(float size, engine::Color edge = theme::kInk) {
    return {size, engine::kWhite, edge};
  }
};

void ApplyStyle(engine::Text& label, const TextStyle& style);

/// Makes the label show a key of the translation table, in whatever the language is.
void Translate(engine::Text& label, std::string key);

template <class Kind = engine::PlainText>
Kind& AddLabel(engine::GameObject& parent, std::string name, const engine::Area& area,
               const TextStyle& style = {}, std::string text = "") {
  Kind& label = engine::AddElement(parent, std::move(name), area).Add<Kind>();
  ApplyStyle(label, style);
  label.text = std::move(text);
  return label;
}

/// Its object is named after the key.
engine::PlainText& AddTranslatedLabel(engine::GameObject& parent, const std::string& key,
                                      const engine::Area& area, const TextStyle& style = {});

}  // namespace content
