/*
 * Paints on a small board and reads the pixels back, from the mask that collects the stamps, from
 * the texture the material shows and from a captured frame. The fixture builds the board and a
 * flat camera, and PaintAt turns a point of the board into a pixel of its mask. The tests paint
 * through PaintManager directly or by a finger that drives a MousePainter, and one checks a
 * separate outline pass.
 */
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/geometry/shapes.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "gameplay/painting/command_bffr.h"
#include "gameplay/painting/mouse_painter.h"
#include "gameplay/painting/paint_manager.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace game {
namespace {

using namespace engine;
using support::IsColor;
using support::SeenAt;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A board 8 units square, whose one island is the left half of its texture.
class PaintingTest : public support::EngineTest {
 protected:
  PaintingTest() {
    // Halving u squeezes the board into columns 0 to 0.5 of the texture, which leaves the right
    // half free to show paint that spreads past the island.
    const auto mesh = shapes::Quad({8, 8}).ForEachVertex([](Vertex& v) { v.uv.x /= 2; }).Build();
    GameObject& object = GameObject::Create("Board");
    AddMesh(object, mesh, Material::Create("textured"));
    object.Add<MeshCollider>().mesh = mesh;
    board = object.Add<Paintable>();
    RunFrames();
  }

  /// The pixel of one of the board's textures that belongs to a point of the board.
  static Color At(const Paintable::Canvas& canvas, float x, float y) {
    // Rows count from the top, so y is flipped: the point (-2, 2) is read at (0.125, 0.25) of the
    // size.
    return canvas->ReadPixels().At(Vec2((x + 4) / 16, (4 - y) / 8) * Vec2(canvas->Size()));
  }
  Color PaintAt(float x, float y) const { return At(board->getMask(), x, y); }

  Handle<Camera> camera = support::AddFlatCamera();
  Handle<Paintable> board;
};

TEST_F(PaintingTest, StampsAreRoundSoftAndBuildUp) {
  PaintManager& manager = PaintManager::Instance();
  // With radius 1, a point 0.95 above the centre is painted, while one 0.8 away along both axes
  // lies about 1.13 off and stays clear.
  manager.paint(*board, {-2, 2, 0}, 1, 1, 1);
  EXPECT_THAT(PaintAt(-2, 2.95f), IsColor(kRed));
  EXPECT_THAT(PaintAt(-1.2f, 2.8f), IsColor(kClear));

  // Hardness 0.5 keeps the inner half of radius 2 solid: 0.9 from the centre is full green, and
  // 1.5, midway through the soft rim, is half.
  manager.paint(*board, {1, -1, 0}, 2, 0.5f, 1, kGreen);
  EXPECT_THAT(PaintAt(1.9f, -1), IsColor(kGreen));
  EXPECT_THAT(PaintAt(2.5f, -1), IsColor({0, 0.5f, 0, 0.5f}));

  manager.paint(*board, {-2, 2, 0}, 1, 1, 0.25f, kGreen);
  EXPECT_THAT(PaintAt(-2, 2), IsColor({0.75f, 0.25f, 0}));
  EXPECT_THAT(SeenAt(Graphics::Capture(), {-2, 2, 0}), IsColor({0.75f, 0.25f, 0}));
}

TEST_F(PaintingTest, PaintIsCarriedPastTheIslandsBorderEvenAfterBeingDisabled) {
  PaintManager::Instance().paint(*board, {0, 0, 0}, 1, 1, 1);
  // Disabling drops the mask and enabling makes an empty one, so the earlier stamp is gone.
  board->SetEnabled(false);
  EXPECT_FALSE(board->getMask()->IsCreated());
  board->SetEnabled(true);
  EXPECT_THAT(PaintAt(0, 0), IsColor(kClear));

  board->extendsIslandOffset = 3;
  PaintManager::Instance().paint(*board, {4, 0, 0}, 1, 1, 1);
  // Half the width is where the island ends and half the height is y = 0, so one number serves for
  // both.
  constexpr int kBorder = Paintable::TEXTURE_SIZE / 2;
  EXPECT_THAT(board->getMask()->ReadPixels().At({kBorder, kBorder}), IsColor(kClear));
  const Bitmap extended =
      board->getRenderer().SharedMaterial()->GetTexture("_MaskTexture")->ReadPixels();
  // An offset of 3 fills the columns kBorder to kBorder + 2 and no further.
  EXPECT_THAT(extended.At({kBorder + 2, kBorder}), IsColor(kRed));
  EXPECT_THAT(extended.At({kBorder + 3, kBorder}), IsColor(kClear));
}

TEST_F(PaintingTest, ThePointerPaintsWhileHeldOrOnceForEachPress) {
  auto& painter = GameObject::Create("Painter").Add<MousePainter>();
  painter.cam = camera;
  painter.paintColor = kGreen;
  // Pixels 30 and 70 fall on -2 and 2 of the board. The frames after the lift let the next drag
  // count as a new press.
  const auto drag = [&](float y) {
    for (const float x : {30, 70}) {
      Input::PlaceFinger(0, {x, y});
      RunFrames();
    }
    Input::LiftFinger(0);
    RunFrames(2);
  };
  drag(70);
  painter.mouseSingleClick = true;
  drag(30);
  // Pixel 98 falls at 4.8, above the board's edge at 4, so this press paints nothing and leaves
  // the painter at its last hit.
  drag(98);

  EXPECT_THAT(PaintAt(-2, 2), IsColor(kGreen));
  EXPECT_THAT(PaintAt(2, 2), IsColor(kGreen));
  EXPECT_THAT(PaintAt(-2, -2), IsColor(kGreen));
  EXPECT_THAT(PaintAt(2, -2), IsColor(kClear));
  EXPECT_LT(glm::distance(painter.Owner().Position(), Vec3(-2, -2, 0)), 0.001f);
}

TEST_F(PaintingTest, TheOutlinePassDrawsOneRendererIntoItsMask) {
  auto& pass = camera->Owner().Add<commandBffr>();
  pass.rend = board->getRenderer();
  pass.outline = Material::Create("outline");
  pass.outline->SetColor(kGreen);
  RunFrames();
  const Bitmap mask = pass.maskTexture->ReadPixels();
  EXPECT_THAT(SeenAt(mask, {3.5f, 0, 0}), IsColor(kGreen));
  EXPECT_THAT(SeenAt(mask, {4.5f, 0, 0}), IsColor(kClear));
}

}  // namespace
}  // namespace game
