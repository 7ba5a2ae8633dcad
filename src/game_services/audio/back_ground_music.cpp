/*
 * Keeps one looping music source and starts or stops it by the status stored in Prefs.
 */
#include "game_services/audio/back_ground_music.h"

#include "engine/scene/game_object.h"
#include "engine/storage/prefs.h"
#include "game_services/audio/audio_manager.h"

namespace game {
namespace {

int StoredStatus() {
  // With nothing stored yet, music counts as on.
  return engine::Prefs::GetInt(SettingController::kMusicKey, SettingController::kOn);
}

}  // namespace

void BackGroundMusic::Start_StopBgMusic() {
  if (!backgroundMusic) return;
  if (StoredStatus() == SettingController::kOn) {
    backgroundMusic->SetVolume(volume);
    backgroundMusic->Play();
  } else if (StoredStatus() == SettingController::kOff) {
    backgroundMusic->Stop();
  }
}

void BackGroundMusic::StopBgMusic() {
  if (StoredStatus() == SettingController::kOn) ForceStopBGMusic();
}

void BackGroundMusic::ForceStopBGMusic() {
  if (backgroundMusic) backgroundMusic->Stop();
}

void BackGroundMusic::ChangeBGMusic(EAudio id, float trackVolume) {
  // The old source goes first: once the handle is overwritten, nothing here could stop its loop.
  DestroySource();
  backgroundMusic =
      AudioManager::Instance().Play(id, trackVolume, true, AudioManager::AudioType::Music);
  // Play has already started the source, so this call silences it again when the setting is off.
  StartBgMusic();
}

void BackGroundMusic::DestroySource() {
  if (backgroundMusic) backgroundMusic->Owner().Destroy();
}

}  // namespace game
