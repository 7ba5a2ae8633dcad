/*
 * Runs a fold-out panel and three toggles whose states live in preferences. OnStart wires the
 * buttons and gives each toggle one store step, which serves both the loaded value and later
 * clicks, so field, preference and images change together. Opening and closing both pass through
 * ShowPanel, which raises onPanelShown.
 */
#include "game_services/audio/setting_controller.h"

#include "engine/core/debug.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "game_services/audio/audio_manager.h"

namespace game {

using namespace engine;

namespace {

void PlayClick() {
  AudioManager::Instance().PlaySFX(EAudio::SFX_ButtonClick, HapticKind::LightImpact);
}

}  // namespace

// A type without an entry in BtnImage is skipped, and any status other than kOn shows the off
// look.
void SettingController::ChangeImage(buttonName type, int status) {
  const auto images = std::ranges::find(BtnImage, type, &ButtonImageHolder::btnType);
  if (images == BtnImage.end()) return;
  images->on->SetActive(status == kOn);
  images->off->SetActive(status != kOn);
}

void SettingController::OnStart() {
  Setting_btn->onClick.Add(*this, &SettingController::TogglePanel);
  // Hidden directly, not through ShowPanel, so onPanelShown is not raised at start.
  Setting_panel->SetActive(false);
  SetUpToggle(*hapticBtn, buttonName::HAPTIC, kHapticKey, hapticStatus);
  SetUpToggle(*musicBtn, buttonName::MUSIC, kMusicKey, musicStatus);
  SetUpToggle(*sfxBtn, buttonName::SFX, kSfxKey, sfxStatus);
}

void SettingController::SetUpToggle(Button& button, buttonName type, const char* key, int& status) {
  // Holds status by reference and key by pointer, and the click handler keeps a copy, so both must
  // outlive this call: pass members and static strings, not locals.
  const auto store = [this, type, key, &status](int value) {
    status = value;
    Prefs::SetInt(key, value);
    ChangeImage(type, value);
  };
  store(Prefs::GetInt(key, defaultStatus));

  button.onClick.Add(*this, [type, store, &status] {
    store(status == kOn ? kOff : kOn);
    if (type == buttonName::MUSIC) AudioManager::Instance().BgMusic->Start_StopBgMusic();
    if (type == buttonName::HAPTIC) Debug::Log("hapticClicked");
    // After the change, so that switching something off is not answered with it.
    PlayClick();
  });
}

void SettingController::ClosePanel() {
  if (Setting_panel->ActiveSelf()) ShowPanel(false);
}

void SettingController::TogglePanel() {
  ShowPanel(!Setting_panel->ActiveSelf());
  PlayClick();
}

void SettingController::ShowPanel(bool shown) {
  Setting_panel->SetActive(shown);
  Setting_on->SetActive(!shown);
  Setting_off->SetActive(shown);
  onPanelShown.Raise(shown);
}

}  // namespace game
