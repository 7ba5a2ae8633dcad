/*
 * Turns a TextStyle into the settings of a label, and ties labels to translation keys through a
 * component on the label's object.
 */
#include "content/widgets/labels.h"

#include <algorithm>

#include "game_services/localisation/localization_ui_text.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSmallestSize = 14;
constexpr float kOutlineShare = 0.085f;
constexpr float kThinnestOutline = 2;
constexpr float kShadowShare = 0.06f;

}  // namespace

void ApplyStyle(Text& label, const TextStyle& style) {
  label.fontSize = style.size;
  // The minimum never exceeds the size itself: a label of size 12 gets 12, not 14.
  label.minFontSize = std::min(style.size, kSmallestSize);
  label.color = style.color;
  label.alignment = style.alignment;
  // A clear edge leaves outline and shadow untouched. Otherwise size 40 gets an outline of 3.4,
  // and sizes below about 23.5 get the minimum of 2.
  if (style.edge.a == 0) return;
  label.outlineWidth = std::max(style.size * kOutlineShare, kThinnestOutline);
  label.outlineColor = label.shadowColor = style.edge;
  label.shadowOffset = {0, -style.size * kShadowShare};
}

void Translate(Text& label, std::string key) {
  auto translation = std::make_unique<game::LocalizationUIText>();
  translation->key = std::move(key);
  label.Owner().Attach(std::move(translation));
}

PlainText& AddTranslatedLabel(GameObject& parent, const std::string& key, const Area& area,
                              const TextStyle& style) {
  PlainText& label = AddLabel(parent, key, area, style);
  Translate(label, key);
  return label;
}

}  // namespace content
