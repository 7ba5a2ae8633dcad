/*
 * Checks that world points, screen pixels and rays agree for both projections on screens of
 * different proportions, and which camera counts as the main one.
 */
#include "engine/core/screen.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using CameraTest = support::EngineTest;

TEST_F(CameraTest, KeepsARectangleInViewOnAnyScreenAndCastsRaysBackThroughIt) {
  Camera& camera = support::AddFlatCamera();
  camera.Owner().SetLocalEulerAngles({20, 35, 0});
  camera.KeepInView({9, 16}, 30);
  // The upper right corner of the 9 by 16 rectangle, 30 units in front of the camera.
  const Vec3 corner = camera.Owner().TransformPoint({4.5f, 8, 30});
  // The rectangle keeps its size of 540 by 960 and stays centred. On a screen 720 wide, 180 pixels
  // are spare, 90 on either side, so the corner moves to 630. At a height of 1260 it moves up by
  // 150 to 1110.
  const struct {
    Pixels screen;
    Vec2 corner;
  } cases[] = {{{540, 960}, {540, 960}}, {{720, 960}, {630, 960}}, {{540, 1260}, {540, 1110}}};

  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    for (const auto& [screen, expected] : cases) {
      Screen::SetSize(screen.x, screen.y);
      EXPECT_LT(glm::distance(camera.WorldToScreenPoint(corner), Vec3(expected, 30)), 0.01f);

      // Takes the same point through the matrices by hand: dividing by w gives -1 to 1, which is
      // then mapped to pixels.
      const Vec4 drawn = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(corner, 1);
      EXPECT_LT(glm::distance((Vec2(drawn) / drawn.w + 1.0f) / 2.0f * Vec2(screen), expected),
                0.01f);

      const Ray ray = camera.ScreenPointToRay(expected);
      EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, corner)), corner), 0.001f);
    }
  }
}

TEST_F(CameraTest, TheMainOneIsTheNewestThatDrawsToTheScreen) {
  Camera& first = support::AddFlatCamera();
  Camera& second = support::AddFlatCamera();
  // The newest camera, but it draws into a texture and so must be passed over.
  support::AddFlatCamera().targetTexture = std::make_shared<RenderTexture>(Pixels(8));
  EXPECT_EQ(Camera::Main(), &second);
  second.Owner().Destroy();
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
