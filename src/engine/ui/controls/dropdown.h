#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/sprites/sprite.h"

namespace engine {

/// A choice among texts. A tap unfolds them below it, as buttons named "Option 0", "Option 1"...
class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  /// Shows the chosen option. The unfolded options take its size and colour.
  Handle<Text> caption;
  /// Behind each unfolded option.
  Sprite optionSprite;
  Event<int> onValueChanged;

  /// The index of the chosen option.
  int Value() const { return value_; }
  /// Clamped to the options. Raises onValueChanged when it differs.
  void SetValue(int value);

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void Unfold();
  void AddOption(int index, const Area& area);
  void Fold();

  int value_ = 0;
  Handle<GameObject> list_;
};

}  // namespace engine
