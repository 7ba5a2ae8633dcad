#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The two looks of one toggle.
struct ButtonImageHolder {
  enum class buttonName { SFX, MUSIC, HAPTIC };

  buttonName btnType = buttonName::SFX;
  engine::Handle<engine::GameObject> on;
  engine::Handle<engine::GameObject> off;
};

/// The fold-out panel that switches sound effects, music and haptics, and stores the choices.
class SettingController : public engine::Component {
 public:
  using buttonName = ButtonImageHolder::buttonName;

  /// A status, as it is stored.
  static constexpr int kOn = 0;
  static constexpr int kOff = 1;
  static constexpr char kSfxKey[] = "SFX";
  static constexpr char kMusicKey[] = "Music";
  static constexpr char kHapticKey[] = "Haptic";

  engine::Handle<engine::Button> Setting_btn;
  /// The button's look while the panel is folded away, and while it is out.
  engine::Handle<engine::GameObject> Setting_on;
  engine::Handle<engine::GameObject> Setting_off;
  engine::Handle<engine::GameObject> Setting_panel;
  engine::Handle<engine::Button> sfxBtn;
  engine::Handle<engine::Button> musicBtn;
  engine::Handle<engine::Button> hapticBtn;
  std::vector<ButtonImageHolder> BtnImage;
  /// Of all three on a fresh install.
  int defaultStatus = kOn;

  int sfxStatus = kOn;
  int musicStatus = kOn;
  int hapticStatus = kOn;

  /// Raised with true when the panel folds out, and with false when it folds away.
  engine::Event<bool> onPanelShown;

  void ChangeImage(buttonName type, int status);
  bool IsPanelShown() const { return Setting_panel->ActiveSelf(); }
  /// Folds the panel away, quietly, if it is out: a dialog that opens takes its place.
  void ClosePanel();

 protected:
  void OnStart() override;

 private:
  void SetUpToggle(engine::Button& button, buttonName type, const char* key, int& status);
  void TogglePanel();
  void ShowPanel(bool shown);
};

}  // namespace game
