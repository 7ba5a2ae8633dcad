/*
 * Passes each change on to the voices it has started, and works out from the engine's clock when
 * the last of them ends. The device is never asked, as it reports nothing back.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/core/time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  for (const AudioDevice::Voice voice : voices_) AudioDevice::SetVolume(voice, volume);
}

void AudioSource::Play() {
  Stop();
  Start(clip, loop);
}

void AudioSource::Stop() {
  for (const AudioDevice::Voice voice : voices_) AudioDevice::Stop(voice);
  voices_.clear();
  // Start only raises this time, so without the reset a loop's infinity would outlast it.
  endTime_ = 0;
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < endTime_; }

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::OnPause(bool paused) {
  for (const AudioDevice::Voice voice : voices_) AudioDevice::SetPaused(voice, paused);
}

void AudioSource::Start(const std::shared_ptr<AudioClip>& sound, bool looping) {
  if (!sound || !IsActiveAndEnabled()) return;
  if (!IsPlaying()) voices_.clear();
  voices_.push_back(AudioDevice::Play(sound, volume_, looping));
  // A 3 second clip started at 10 ends at 13, and a 1 second one added at 11 leaves that at 13.
  endTime_ = looping ? std::numeric_limits<double>::infinity()
                     : std::max<double>(endTime_, Time::UnscaledNow() + sound->Length());
}

}  // namespace engine
