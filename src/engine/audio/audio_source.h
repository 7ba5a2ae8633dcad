#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips while it is enabled and the app is in the foreground. It keeps time by the engine's
/// clock, so it behaves the same with and without a sound device.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  /// Whether it plays `clip` as soon as it is enabled.
  bool playOnWake = false;

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// Plays `clip` from its start, in place of whatever was playing.
  void Play();
  /// Plays a clip once, over whatever is playing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) { Start(oneShot, false); }
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool paused) override;

 private:
  void Start(const std::shared_ptr<AudioClip>& sound, bool looping);

  float volume_ = 1;
  std::vector<AudioDevice::Voice> voices_;
  double endTime_ = 0;
};

}  // namespace engine
