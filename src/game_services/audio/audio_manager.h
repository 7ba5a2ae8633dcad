#pragma once

#include "engine/audio/audio_source.h"
#include "game_services/audio/back_ground_music.h"
#include "game_services/audio/setting_controller.h"
#include "game_services/audio/sound_data.h"
#include "game_services/common/first_to_wake.h"
#include "platform/device/haptics.h"

namespace game {

using platform::HapticKind;

/// Plays sounds and haptics, unless the player has switched them off.
class AudioManager : public Generic::FirstToWake<AudioManager> {
 public:
  /// Which setting mutes a sound. None is never muted.
  enum class AudioType { None, Sound, Music };

  engine::Handle<BackGroundMusic> BgMusic;
  engine::Handle<SettingController> setting;
  SoundData m_AudioDataSO;

  /// Plays the sound once. Null when it is muted or has no clip.
  engine::AudioSource* Play(EAudio id, float volume, AudioType audioType);
  /// Plays it on a source that can be stopped and played again. Music is not muted here.
  engine::AudioSource* Play(EAudio id, float volume, bool isLoop, AudioType audioType);

  engine::AudioSource* PlaySFX(EAudio id);
  /// At full volume, with a haptic.
  void PlaySFX(EAudio id, HapticKind haptic);
  void PlayHaptic(HapticKind kind);
  /// The sound and the haptic of every button.
  void OnButton_Play();

 private:
  bool IsOff(int SettingController::* status) const;
};

}  // namespace game
