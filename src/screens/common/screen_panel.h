#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game_services/panels/user_interface.h"

namespace game {

/// What the screens that LoadPanel opens have in common.
class ScreenPanel : public engine::Component, public IUserInterface {
 public:
  /// Writes the screen's translated texts.
  virtual void UpdatePanelText() {}

 protected:
  /// A tap runs the click effect, then the button sound, then the action.
  void Bind(engine::Button& button, engine::Action action);
  /// Calls UpdatePanelText whenever the language changes, until the screen is disabled.
  void FollowLanguage();
  void Close();
  /// Opens another screen on the normal layer.
  static void Open(const std::string& name);

  /// A template may carry a text in its rich form, its plain form or both.
  static void Write(std::initializer_list<engine::Handle<engine::Text>> forms,
                    const std::string& text);
  static std::string Translated(std::string_view key);
  /// "Level 12", in the player's language.
  static std::string LevelName(int number);

  void OnDisable() override;
};

}  // namespace game
