/*
 * Loads the table of sounds and sets up the objects that play from it. AddAudio hands the whole
 * table to the manager, while AddSewingSound takes a single clip out of it for a source of its
 * own.
 */
#include "content/services/audio.h"

#include "engine/core/app_state.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// The files are made from tools/sounds/score.json.
constexpr std::pair<EAudio, const char*> kSoundFiles[] = {
    {EAudio::BackgroundMusic_default, "audio/music.ogg"},
    {EAudio::SFX_ButtonClick, "audio/button_click.ogg"},
    {EAudio::SFX_LevelComplete, "audio/level_complete.ogg"},
    {EAudio::SFX_LevelFailed, "audio/level_failed.ogg"},
    {EAudio::SFX_TaskComplete, "audio/task_complete.ogg"},
    {EAudio::SFX_ConvertFollower, "audio/spool_complete.ogg"},
    {EAudio::SFX_AreaUnlock, "audio/area_unlock.ogg"},
    {EAudio::SFX_notifiactionAlert, "audio/notification.ogg"},
    {EAudio::SFX_SwingLoop, "audio/sewing_loop.ogg"},
};

struct ShippedSounds : SoundData {
  ShippedSounds() {
    // The clips are all requested here, while the table is built, so a bad file throws before a
    // caller gets the table. A new sound id needs a row in kSoundFiles to have a clip.
    for (const auto& [id, file] : kSoundFiles) AudioDatas.push_back({id, AudioClip::Load(file)});
  }
};

}  // namespace

const SoundData& Sounds() { return AppState<ShippedSounds>(); }

AudioManager& AddAudio(GameObject& parent, SettingController& setting) {
  GameObject& object = parent.AddChild("AudioManager");
  auto& manager = object.Add<AudioManager>();
  manager.m_AudioDataSO = Sounds();
  manager.setting = setting;
  // The music sits on the manager's own object, so the two are destroyed together.
  manager.BgMusic = object.Add<BackGroundMusic>();
  return manager;
}

AudioSource& AddSewingSound(GameObject& parent) {
  auto& source = parent.AddChild("SewingSound").Add<AudioSource>();
  source.clip = Sounds().ClipOf(EAudio::SFX_SwingLoop);
  source.loop = true;
  return source;
}

}  // namespace content
