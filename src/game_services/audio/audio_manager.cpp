/*
 * Checks the player's settings, then hands sounds to AudioPlayer and haptics to the platform. The
 * Play overloads return null for a muted sound, so callers must check before they use the source.
 */
#include "game_services/audio/audio_manager.h"

#include "game_services/audio/audio_player.h"
#include "platform/platform.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEffectVolume = 0.8f;

}  // namespace

AudioSource* AudioManager::Play(EAudio id, float volume, AudioType audioType) {
  if (audioType == AudioType::Sound && IsOff(&SettingController::sfxStatus)) return nullptr;
  if (audioType == AudioType::Music && IsOff(&SettingController::musicStatus)) return nullptr;
  return AudioPlayer::Play({.audioClip = m_AudioDataSO.ClipOf(id), .volume = volume});
}

AudioSource* AudioManager::Play(EAudio id, float volume, bool isLoop, AudioType audioType) {
  // Music passes even when it is off, because BackGroundMusic needs a source that it can start
  // later.
  if (audioType == AudioType::Sound && IsOff(&SettingController::sfxStatus)) return nullptr;
  return AudioPlayer::Play(
      {.oneShot = false, .loop = isLoop, .audioClip = m_AudioDataSO.ClipOf(id), .volume = volume});
}

AudioSource* AudioManager::PlaySFX(EAudio id) { return Play(id, kEffectVolume, AudioType::Sound); }

void AudioManager::PlaySFX(EAudio id, HapticKind haptic) {
  Play(id, 1, AudioType::Sound);
  PlayHaptic(haptic);
}

void AudioManager::PlayHaptic(HapticKind kind) {
  auto* haptics = platform::Find<platform::Haptics>();
  // The platform may offer no haptics, and then nothing happens.
  if (haptics && !IsOff(&SettingController::hapticStatus)) haptics->Trigger(kind);
}

void AudioManager::OnButton_Play() {
  // Sound and haptic are checked separately, so with effects off a button can still give its
  // haptic.
  PlaySFX(EAudio::SFX_ButtonClick);
  PlayHaptic(HapticKind::Selection);
}

bool AudioManager::IsOff(int SettingController::* status) const {
  // Without a setting object nothing counts as off.
  return setting && (*setting).*status == SettingController::kOff;
}

}  // namespace game
