/*
 * Feeds the frame-rate meter frames of chosen length, and takes a screenshot with a camera that
 * sees nothing but its background colour. Results are read from the components' fields, the stored
 * file and the material's texture.
 */
#include "engine/core/time.h"
#include "engine/render/view/camera.h"
#include "engine/storage/files.h"
#include "game_services/display/hud_fps.h"
#include "game_services/display/screen_short_taker.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

using DisplayTest = support::EngineTest;

TEST_F(DisplayTest, TheMeterReadsAtOnceAndThenAveragesEachInterval) {
  HUDFPS& meter = HUDFPS::Instance();
  meter.updateInterval = 0.08f;
  engine->RunFrame(1.0f / 60);
  EXPECT_EQ(meter.text, "60.00 FPS");
  // These two frames do not fill the 0.08 s interval, so the first reading stays until the next
  // frame closes it.
  RunFrames(2);
  EXPECT_EQ(meter.text, "60.00 FPS");
  engine->RunFrame(1.0f / 60);
  EXPECT_EQ(meter.text, "40.00 FPS");

  Time::SetScale(0);
  RunFrames(3);
  EXPECT_EQ(meter.fps, 0);
}

TEST_F(DisplayTest, AScreenshotIsStoredAsJpegAndComesBackAsATexture) {
  GameObject& object = GameObject::Create("Taker");
  auto& taker = object.Add<ScreenShortTaker>();
  taker.mCamera = object.Add<Camera>();
  taker.mCamera->backgroundColor = {0, 1, 0, 1};
  taker.quardMat = Material::Lit(kWhite);
  // Before a capture there is no picture to load, and the material must stay without a texture.
  taker.SetImage();
  EXPECT_FALSE(taker.quardMat->GetTexture());

  taker.CaptureImage();
  taker.SetImage();
  EXPECT_FALSE(taker.mCamera->targetTexture);
  // FF D8 are the two bytes that open a JPEG file.
  EXPECT_TRUE(ReadFile(dataDir.Path() / "Screenshort_Image")->starts_with("\xFF\xD8"));
  const Bitmap picture = taker.quardMat->GetTexture()->ReadPixels();
  EXPECT_EQ(picture.size, Pixels(1024));
  // JPEG is lossy, hence the tolerance on pure green.
  EXPECT_NEAR(picture.At({500, 500}).g - picture.At({500, 500}).r, 1, 0.03f);
}

}  // namespace
}  // namespace game
