/*
 * Checks that a frame is drawn again when something visible has changed and is skipped otherwise.
 * The fixture sets up a small scene with a morphing square, a line, a label and a button. The
 * tests alter it, then run a few frames and count how many were really drawn. A count of 1 out of
 * 3 means that the change was noticed at once and that the picture then settled.
 */
#include "engine/render/geometry/shapes.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class StillFramesTest : public UiTest {
 protected:
  // The members below are already built when this body runs, so it only has to connect them. The
  // screen size is set through a static call and one case changes it to 400 by 700, hence the
  // reset to the defaults here.
  StillFramesTest() {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    picture->SetTexture(texture);
    square.SetMaterial(picture);
    square.SetMesh(mesh);
    // The target differs from the base quad in size and place, so a change of its weight alters
    // the picture.
    mesh->AddBlendShape(shapes::Quad({1, 1}).Move({1, 0, 0}).GetGeometry().vertices);
    line.SetMaterial(Material::Create("textured", kDecal));
    line.SetPositions({{-3, -3, 0}, {-3, 3, 0}});
    label.text = "Still";
    AddButton(root, "Press", AreaAt({100, 100})).Owner().Add<Image>().raycastTarget = true;
  }

  /// How many of these frames were drawn.
  int Drawn(int frames = 3) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      // DrawFrameIfChanged runs in the draw step of the frame, after the updates, and adds 1 when
      // it drew.
      engine->RunFrame(kFrame, [&] { drawn += Graphics::DrawFrameIfChanged(); });
    }
    return drawn;
  }

  Camera& camera = support::AddFlatCamera();
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap::Filled({2, 2}, kWhite));
  std::shared_ptr<Material> picture = Material::Create("textured");
  std::shared_ptr<Mesh> mesh = shapes::Quad({2, 2}).Build();
  BlendShapeRenderer& square = GameObject::Create("Square").Add<BlendShapeRenderer>();
  LineRenderer& line = GameObject::Create("Line").Add<LineRenderer>();
  Text& label = AddText("", AreaAt({270, 800}, {300, 60}));
};

TEST_F(StillFramesTest, AStillFrameIsDrawnOnceAndEveryChangeToWhatIsSeenAgain) {
  EXPECT_EQ(Drawn(), 1);
  // The changes pile up, as nothing is undone between them. The second half of the test relies on
  // this: red, "Moved" and a weight of 50 are still set when it assigns them again.
  const std::pair<const char*, Action> changes[] = {
      {"a move", [&] { square.Owner().SetPosition({0.5f, 0, 0}); }},
      {"a morph", [&] { square.SetBlendShapeWeight(0, 50); }},
      {"a colour", [&] { picture->SetColor(kRed); }},
      {"a texture's pixels", [&] { texture->SetPixels(Bitmap::Filled({2, 2}, kGreen)); }},
      {"an edited mesh", [&] { mesh->Edit().vertices[0].position.x -= 0.5f; }},
      {"a line", [&] { line.SetPositions({{-3, -3, 0}, {-2, 3, 0}}); }},
      {"a turned camera", [&] { camera.Owner().Rotate(kForward, 5); }},
      {"the background", [&] { camera.backgroundColor = kBlue; }},
      {"a text", [&] { label.text = "Moved"; }},
      {"a tint", [&] { label.color = kRed; }},
      {"a resized screen", [] { Screen::SetSize(400, 700); }},
      {"a window that lost its picture", [] { Graphics::ForgetShownFrame(); }},
      {"a frame drawn in between", [] { Graphics::DrawFrame(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_EQ(Drawn(), 1) << change;
  }

  // What can't be seen changes nothing, and neither does a value set to what it was.
  GameObject& aside = AddMesh(GameObject::Create("Aside"), shapes::Quad({1, 1}).Build()).Owner();
  // Moved aside before a frame is run, so the new mesh is not seen at the origin.
  aside.SetPosition({50, 0, 0});
  EXPECT_EQ(Drawn(), 0);
  aside.SetPosition({60, 0, 0});
  picture->SetColor(kRed);
  label.text = "Moved";
  square.SetBlendShapeWeight(0, 50);
  // A capture leaves the shown frame valid, unlike the direct DrawFrame call above, after which
  // one more frame had to be drawn.
  Graphics::Capture();
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(StillFramesTest, MotionIsDrawnEveryFrameUntilItEnds) {
  // Uses up the first draw of the new scene, so that the counts below come from motion alone.
  Drawn();
  Tween::Move(square.Owner(), {2, 0, 0}, 20 * kFrame);
  EXPECT_EQ(Drawn(20), 20);
  EXPECT_EQ(Drawn(), 0);

  GameObject::Create("Burst").Add<ParticleSystem>().lifetime = {0.5f, 0.5f};
  EXPECT_EQ(Drawn(12), 12);
  // These frames are not counted, so the test does not depend on the exact frame in which the
  // burst ends.
  Drawn(10);
  EXPECT_EQ(Drawn(), 0);

  // The button shows its press, and again its release.
  Put({100, 100});
  EXPECT_EQ(Drawn(), 1);
  Lift();
  EXPECT_EQ(Drawn(), 1);
  EXPECT_THAT(clicks, testing::ElementsAre("Press"));
}

}  // namespace
}  // namespace engine
