#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace game {

/// The clip that a sound id stands for.
struct AudioData {
  enum class EAudio {
    BackgroundMusic_default,
    SFX_ButtonClick,
    SFX_LevelComplete,
    SFX_LevelFailed,
    SFX_TaskComplete,
    SFX_ConvertFollower,
    SFX_AreaUnlock,
    SFX_notifiactionAlert,
    SFX_SwingLoop,
  };

  EAudio AudioID = EAudio::BackgroundMusic_default;
  std::shared_ptr<engine::AudioClip> AudioClip;
};

using EAudio = AudioData::EAudio;

struct SoundData {
  std::vector<AudioData> AudioDatas;

  /// The clip of the first entry with that id, or null.
  std::shared_ptr<engine::AudioClip> ClipOf(EAudio id) const {
    for (const AudioData& data : AudioDatas) {
      if (data.AudioID == id) return data.AudioClip;
    }
    return nullptr;
  }
};

}  // namespace game
