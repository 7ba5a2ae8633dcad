/*
 * Plays real and broken files through the video player and checks its events and the picture it
 * draws. The fixture counts ends and failures, and the tests run frames until the one or the other
 * must have come.
 */
#include "engine/media/video_player.h"

#include <fstream>

#include "ad_server/ad_server.h"
#include "engine/core/app.h"
#include "engine/scene/game_object.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class VideoPlayerTest : public support::EngineTest {
 protected:
  VideoPlayerTest() {
    player.targetTexture = std::make_shared<RenderTexture>(Pixels(90, 45));
    player.loopPointReached.Add(player, [this] { ++ends; });
    player.failed.Add(player, [this] { ++errors; });
  }

  VideoPlayer& player = GameObject::Create("screen").Add<VideoPlayer>();
  const std::filesystem::path video = ad_server::AdServer::Creatives() / "plinket.mp4";
  int ends = 0;
  int errors = 0;
};

TEST_F(VideoPlayerTest, PlaysEveryFrameInItsProportionsWithoutBeingWaitedFor) {
  App::SetHeadless(false);
  player.SetUrl("file://" + video.string());
  int frames = 0;
  // The end of the clip is reported as a loop point even though it doesn't start again.
  ASSERT_TRUE(support::Eventually([this] { return ends == 1; }, [&] { RunFrames(), ++frames; }));
  EXPECT_GE(frames, 150);
  EXPECT_FALSE(player.IsPlaying());
  const Bitmap picture = player.targetTexture->ReadPixels();
  // A square picture 45 high in a texture 90 wide leaves (90 - 45) / 2 = 22.5 clear on either
  // side. So column 20 is transparent and column 24 is covered.
  EXPECT_EQ(picture.At({20, 22}).a, 0);
  EXPECT_EQ(picture.At({24, 22}).a, 1);

  // Quitting finds the decoder waiting for room.
  player.SetUrl(video);
  RunFrames();
}

TEST_F(VideoPlayerTest, RefusesWhatIsNoVideoAndPlaylistsThatPointAtOne) {
  // The playlist's target really exists, so the failure below can't come from a missing file.
  std::filesystem::copy(video, dataDir.Path() / "other.mp4");
  // Nothing, plain text, a real video cut short, and a playlist.
  const std::string files[] = {"", "garbage", ReadFile(video)->substr(0, 5000),
                               "ffconcat version 1.0\nfile other.mp4\n"};
  for (const std::string& bytes : files) {
    std::ofstream(dataDir.Path() / "video") << bytes;
    player.SetUrl(dataDir.Path() / "video");
    RunFrames();
    EXPECT_FALSE(player.IsPlaying());
  }
  // One failure for each file, with none reported twice.
  EXPECT_EQ(errors, std::ssize(files));
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace engine
