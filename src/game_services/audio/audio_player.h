#pragma once

#include <memory>

#include "engine/audio/audio_source.h"

namespace game {

struct AudioPlayerData {
  bool oneShot = true;
  bool loop = false;
  std::shared_ptr<engine::AudioClip> audioClip;
  float volume = 1;
};

/// Plays one sound on an object of its own, which it destroys afterwards unless the sound loops.
class AudioPlayer : public engine::Component {
 public:
  engine::Action m_OnComplete;
  AudioPlayerData m_AudioPlayerData;
  engine::Handle<engine::AudioSource> m_AudioSource;

  /// Makes a player and returns its source. With no clip it makes nothing and returns null.
  static engine::AudioSource* Play(const AudioPlayerData& data,
                                   engine::Action onComplete = nullptr);

 private:
  engine::AudioSource& StartSource();
  engine::Routine CompleteAfterClip();
};

}  // namespace game
