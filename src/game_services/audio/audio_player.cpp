/*
 * Gives each sound a new object that holds both the player and its source. Play fills in the data
 * before StartSource reads it, and a routine then waits out the clip and cleans up.
 */
#include "game_services/audio/audio_player.h"

#include "engine/scene/game_object.h"

namespace game {

using namespace engine;

AudioSource* AudioPlayer::Play(const AudioPlayerData& data, Action onComplete) {
  if (!data.audioClip) return nullptr;
  auto& player = GameObject::Create("AudioPlayer").Add<AudioPlayer>();
  player.m_AudioPlayerData = data;
  player.m_OnComplete = std::move(onComplete);
  return &player.StartSource();
}

AudioSource& AudioPlayer::StartSource() {
  const AudioPlayerData& data = m_AudioPlayerData;
  auto& source = Owner().Add<AudioSource>();
  m_AudioSource = source;
  source.SetVolume(data.volume);
  if (data.oneShot) {
    source.PlayOneShot(data.audioClip);
  } else {
    source.clip = data.audioClip;
    source.loop = data.loop;
    source.Play();
  }
  // A looping source gets no routine: its callback never runs, and whoever holds the source must
  // destroy the object.
  if (!source.loop) StartRoutine(CompleteAfterClip());
  return source;
}

Routine AudioPlayer::CompleteAfterClip() {
  const float length = m_AudioPlayerData.audioClip->Length();
  co_await Seconds(length);
  if (m_OnComplete) m_OnComplete();
  Owner().Destroy(length);
}

}  // namespace game
