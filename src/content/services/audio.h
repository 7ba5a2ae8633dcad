#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game_services/audio/audio_manager.h"

namespace content {

/// A clip for every sound id. Throws AssetError for a missing or damaged file.
const game::SoundData& Sounds();

/// Adds the child "AudioManager", with the background music.
game::AudioManager& AddAudio(engine::GameObject& parent, game::SettingController& setting);

/// Adds the child "SewingSound": a loop that is silent until it is played.
engine::AudioSource& AddSewingSound(engine::GameObject& parent);

}  // namespace content
