#pragma once

#include "engine/audio/audio_source.h"
#include "game_services/audio/sound_data.h"

namespace game {

/// Owns the looping music. Its source always exists; the setting decides whether it plays.
class BackGroundMusic : public engine::Component {
 public:
  EAudio eAudio = EAudio::BackgroundMusic_default;
  float volume = 0.5f;
  engine::Handle<engine::AudioSource> backgroundMusic;

  /// Plays or stops the music as the stored setting says.
  void Start_StopBgMusic();
  void StartBgMusic() { Start_StopBgMusic(); }
  /// Stops the music if the setting is on.
  void StopBgMusic();
  void ForceStopBGMusic();
  /// Replaces the track.
  void ChangeBGMusic(EAudio id, float trackVolume);

 protected:
  void OnStart() override { ChangeBGMusic(eAudio, volume); }
  void OnDestroy() override { DestroySource(); }

 private:
  void DestroySource();
};

}  // namespace game
