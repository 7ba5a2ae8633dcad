#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The loudspeaker. It is silent until it is opened, and for good on a machine that has none.
/// Main thread only; no call waits, because a thread of its own opens it and decodes the clips.
class AudioDevice {
 public:
  /// Names one playing of a clip. A voice that has ended is ignored.
  using Voice = std::uint64_t;

  /// Starts opening the device, which closes when the app shuts down. Call it once the window
  /// exists: SDL must not start two of its parts at the same time.
  static void Open();

  static Voice Play(std::shared_ptr<AudioClip> clip, float volume, bool loop);
  static void SetVolume(Voice voice, float volume);
  static void SetPaused(Voice voice, bool paused);
  /// Fades the voice out over a moment, since cutting a wave short clicks.
  static void Stop(Voice voice);
};

}  // namespace engine
