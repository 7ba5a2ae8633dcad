/*
 * Checks sounds, music and haptics together with the settings that switch them. BuildScene wires a
 * settings controller, an audio manager and background music onto one object, and the tests then
 * raise the buttons' events directly, without a finger. Sounds are judged by the number of
 * AudioPlayer components and by what is playing, haptics by the list in RecordedHaptics. Settings
 * live in Prefs, so they outlast Relaunch, after which BuildScene has to be called again.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/audio/audio_player.h"
#include "game_services/audio/haptic_touch_manager.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct RecordedHaptics : platform::Haptics {
  void Trigger(HapticKind kind) override { felt.push_back(kind); }
  std::vector<HapticKind> felt;
};

class AudioTest : public support::EngineTest {
 protected:
  void BuildScene(int defaultStatus = SettingController::kOn) {
    platform::Provide<platform::Haptics>(haptics);
    // The fields are filled inside the callback, so that the components find each other when they
    // wake.
    GameObject::Create("Scene", nullptr, [&](GameObject& root) {
      settings = root.Add<SettingController>();
      settings->defaultStatus = defaultStatus;
      // One empty child stands in for all three objects, as no test looks at them.
      settings->Setting_on = settings->Setting_off = settings->Setting_panel = root.AddChild("");
      for (auto* button :
           {&settings->Setting_btn, &settings->sfxBtn, &settings->musicBtn, &settings->hapticBtn}) {
        *button = root.AddChild("").Add<Button>();
      }
      audio = root.Add<AudioManager>();
      audio->setting = settings;
      audio->BgMusic = root.Add<BackGroundMusic>();
      const auto twoSeconds = AudioClip::Load("audio/sewing_loop.ogg");
      // Music and click share one clip of two seconds. LevelFailed has an entry without a clip,
      // while AreaUnlock has no entry; both must play nothing.
      audio->m_AudioDataSO.AudioDatas = {{EAudio::BackgroundMusic_default, twoSeconds},
                                         {EAudio::SFX_ButtonClick, twoSeconds},
                                         {EAudio::SFX_LevelFailed, nullptr}};
    });
    RunFrames();
  }

  bool MusicPlays() const { return audio->BgMusic->backgroundMusic->IsPlaying(); }
  // The music has a player of its own, so 1 means that no sound effect has one.
  static std::size_t Players() { return GameObject::FindComponents<AudioPlayer>().size(); }

  std::shared_ptr<RecordedHaptics> haptics = std::make_shared<RecordedHaptics>();
  Handle<SettingController> settings;
  Handle<AudioManager> audio;
};

TEST_F(AudioTest, ASoundsPlayerLivesForTwiceItsLength) {
  BuildScene();
  EXPECT_EQ(audio->PlaySFX(EAudio::SFX_LevelFailed), nullptr);
  EXPECT_EQ(audio->PlaySFX(EAudio::SFX_AreaUnlock), nullptr);
  const Handle source = audio->PlaySFX(EAudio::SFX_ButtonClick);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
  // The clip ends at 2 seconds and its player goes at 4. At 1.9 it plays, at 3.9 it is silent but
  // still there, and at 4.1 only the music's player is left.
  RunSeconds(1.9f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(2);
  EXPECT_FALSE(source->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_EQ(Players(), 1u);
  EXPECT_TRUE(MusicPlays());
}

TEST_F(AudioTest, SwitchingSomethingOffIsNotAnsweredWithItAndIsRemembered) {
  BuildScene();
  settings->sfxBtn->onClick.Raise();
  // The sound is already off when the click would be answered, so no second player appears.
  EXPECT_EQ(Players(), 1u);
  settings->hapticBtn->onClick.Raise();
  settings->musicBtn->onClick.Raise();
  // The single impact answers the sound button. The haptic button has switched haptics off before
  // its own answer, and the music button comes after that.
  EXPECT_THAT(haptics->felt, ElementsAre(HapticKind::LightImpact));
  EXPECT_FALSE(MusicPlays());

  Relaunch();
  BuildScene();
  // The recorder is the same object as before the relaunch and still holds the earlier impact.
  haptics->felt.clear();
  audio->OnButton_Play();
  EXPECT_EQ(Players(), 1u);
  EXPECT_THAT(haptics->felt, IsEmpty());
  EXPECT_FALSE(MusicPlays());
  // A sound played as Music obeys the music switch, and None obeys neither switch, as the sound
  // effects are off here too.
  EXPECT_FALSE(audio->Play(EAudio::SFX_ButtonClick, 1, AudioManager::AudioType::Music));
  EXPECT_TRUE(audio->Play(EAudio::SFX_ButtonClick, 1, AudioManager::AudioType::None));

  HapticTouchManager::HeavyHapticTouch();
  // This switch is separate from the saved setting: that one is still off, yet the heavy touch
  // before this line is felt.
  HapticTouchManager::SetIsHpaticEnable(false);
  HapticTouchManager::LightHapticTouch();
  EXPECT_THAT(haptics->felt, ElementsAre(HapticKind::HeavyImpact));
}

TEST_F(AudioTest, MusicThatStartsOffCanBeSwitchedOnInterruptedAndReplaced) {
  BuildScene(SettingController::kOff);
  // In Prefs 1 stands for off and 0 for on.
  EXPECT_EQ(Prefs::GetInt("SFX"), 1);
  EXPECT_FALSE(MusicPlays());
  settings->musicBtn->onClick.Raise();
  EXPECT_TRUE(MusicPlays());

  BackGroundMusic& music = *audio->BgMusic;
  music.ForceStopBGMusic();
  // A value that is neither on nor off does not start the music.
  Prefs::SetInt("Music", 2);
  music.Start_StopBgMusic();
  EXPECT_FALSE(MusicPlays());

  Prefs::SetInt("Music", 0);
  music.ChangeBGMusic(EAudio::SFX_ButtonClick, 0.1f);
  EXPECT_TRUE(MusicPlays());
  EXPECT_FLOAT_EQ(music.backgroundMusic->Volume(), 0.5f);
  // The new clip has replaced the old one and not joined it.
  EXPECT_EQ(Players(), 1u);
  // The music sits on the scene's root, so the whole scene goes, and the player must not outlive
  // it.
  music.Owner().Destroy();
  RunFrames(2);
  EXPECT_EQ(Players(), 0u);
}

}  // namespace
}  // namespace game
