#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Keeps the text on its object in the player's language.
class LocalizationUIText : public engine::Component {
 public:
  std::string key;
  /// `TextToReplace` is the value for the translation's placeholder.
  bool IsValueReplace = false;
  /// The translation takes the place of `TextToReplace` in the text as it is. Not for rich texts.
  bool IsReplacementText = false;
  std::string TextToReplace;
  bool IsUpper = false;

  /// Does nothing in a scene with no LocalizationManager.
  void UpdateText() { Write(true); }
  /// The same, but a plain translation gets no line breaks and is not written to a rich text.
  void RefreshText() { Write(false); }

 protected:
  void OnEnable() override;
  void OnStart() override { UpdateText(); }
  void OnDisable() override;

 private:
  void Write(bool fully);
};

}  // namespace game
