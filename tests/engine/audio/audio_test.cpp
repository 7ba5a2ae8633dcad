/*
 * Plays a looping clip through SDL and checks what comes out, byte for byte, in the file that the
 * "disk" driver writes. The driver is chosen through environment variables, so Open sets them
 * before it opens the device, and the destructor quits before unsetting the driver.
 */
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/core/asset_error.h"
#include "engine/scene/game_object.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioDeviceTest : public support::EngineTest {
 protected:
  ~AudioDeviceTest() override {
    Quit();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// SDL's "disk" driver writes what would be heard into a file.
  void Open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", heard_.c_str(), 1);
    AudioDevice::Open();
  }

  std::string Heard() const { return ReadFile(heard_).value_or(""); }

  static AudioSource& PlayLoop() {
    auto& source = GameObject::Create("Source").Add<AudioSource>();
    source.clip = AudioClip::Load("audio/button_click.ogg");
    source.loop = true;
    source.Play();
    return source;
  }

 private:
  const std::filesystem::path heard_ = dataDir.Path() / "heard.raw";
};

TEST_F(AudioDeviceTest, ALoopRepeatsSampleForSampleUntilItsObjectGoes) {
  Open("disk");
  AudioSource& source = PlayLoop();
  const std::vector<std::int16_t> samples = source.clip->Decode();
  // Two bytes for each 16-bit sample, so that the decoded clip can be searched for in the raw
  // output.
  const std::string once(reinterpret_cast<const char*>(samples.data()), 2 * samples.size());
  // Two copies back to back: one sample lost or added at the seam would break the match.
  EXPECT_TRUE(RunUntil([&] { return Heard().find(once + once) != std::string::npos; }));

  source.Owner().Destroy();
  // Once the source is gone, the output must end in at least a clip's length of zero bytes, which
  // is silence.
  EXPECT_TRUE(RunUntil([&] { return Heard().ends_with(std::string(once.size(), '\0')); }));
}

TEST_F(AudioDeviceTest, PlaysOnSilentlyWithoutADevice) {
  // SDL has no audio driver of this name, so opening the device fails.
  Open("none");
  EXPECT_TRUE(RunUntil([&] { return log.Contains("Playing on without sound"); }));
  EXPECT_TRUE(PlayLoop().IsPlaying());
}

TEST_F(AudioDeviceTest, AFileThatIsNoSoundIsRefusedByName) {
  EXPECT_THAT([] { AudioClip::Load("sprites/ui/coin.svg"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("coin.svg")));
}

}  // namespace
}  // namespace engine
