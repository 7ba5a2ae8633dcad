/*
 * Builds small scenes, renders them and compares single pixels with expected colours, covering
 * draw order, materials, blend shapes, lines, outlines, particles, screen effects and the life of
 * GPU objects. Most tests use the flat camera and read a world point through Seen, which captures
 * a new picture at every call. A change to the scene is therefore visible to the next check
 * without further steps.
 */
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/geometry/shapes.h"
#include "engine/render/gpu/gl_context.h"
#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/render/renderers/contact_shadow.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/outline_effect.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using support::IsColor;
using support::SeenAt;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

std::shared_ptr<Material> Flat(Color color, RenderState state = kSolid) {
  auto material = Material::Create("textured", state);
  material->SetColor(color);
  return material;
}

MeshRenderer& AddSquare(Vec3 position, std::shared_ptr<Material> material) {
  GameObject& object = GameObject::Create("Square");
  object.SetPosition(position);
  return AddMesh(object, shapes::Quad({2, 2}).Build(), std::move(material));
}

class GraphicsTest : public support::EngineTest {
 protected:
  static Color Seen(float x, float y) { return SeenAt(Graphics::Capture(), {x, y, 0}); }

  Handle<Camera> camera = support::AddFlatCamera();
};

TEST_F(GraphicsTest, NearerThingsCoverFartherOnesWhateverTheOrderTheyWereMadeIn) {
  AddSquare({3, 3, -2}, Flat(kBlue.WithAlpha(0.5f), kTransparent));
  AddSquare({3, 3, -1}, Flat(kGreen.WithAlpha(0.5f), kTransparent));
  AddSquare({3, 3, 0}, Flat(kRed));
  AddSquare({3, 3, 1}, Flat(kWhite));
  AddSquare({3, 3, -3}, Flat(kWhite)).SetEnabled(false);
  AddSquare({3, 3, -3}, Flat(kWhite)).Owner().Rotate(kUp, 180);
  AddSquare({-5.5f, 0, 0}, Flat(kGreen));

  const Bitmap picture = Graphics::Capture();
  // Red is covered by half green, giving (0.5, 0.5, 0), and then by half blue, giving (0.25, 0.25,
  // 0.5). Blue was added first, so the order must come from depth. The white squares do not show:
  // one lies behind, one is disabled and one faces away.
  EXPECT_THAT(picture.At({80, 20}), IsColor({0.25f, 0.25f, 0.5f}));
  // The square spans -6.5 to -4.5 and its centre is outside the view, so culling by centre alone
  // would lose it.
  EXPECT_THAT(picture.At({2, 50}), IsColor(kGreen)) << "partly in view";
  EXPECT_THAT(picture.At({20, 80}), IsColor(kBlack));
}

TEST_F(GraphicsTest, EdgesAreMultisampledAndTheLightComesFromAbove) {
  // The right edge falls at 4.05, halfway across a pixel a tenth of a unit wide, so multisampling
  // should give a grey of 0.5.
  AddSquare({3.05f, 0, 0}, Flat(kWhite));
  AddMesh(GameObject::Create("Ball"), shapes::Sphere(1.5f).Paint(kRed).Build());
  EXPECT_NEAR(Seen(4.05f, 0).r, 0.5f, 0.02f);
  EXPECT_GT(Seen(0, 1).r, Seen(0, -1).r + 0.15f);
}

TEST_F(GraphicsTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  const auto shared = Flat(kRed);
  AddSquare({-2, 0, 0}, shared);
  MeshRenderer& own = AddSquare({2, 0, 0}, shared);
  const auto material = own.OwnMaterial();
  // Setting the renderer's own material again must not make it look shared, or the next
  // OwnMaterial would return another copy.
  own.SetMaterial(material);
  EXPECT_EQ(own.OwnMaterial(), material);
  material->SetColor(kGreen);
  EXPECT_THAT(Seen(-2, 0), IsColor(kRed));
  EXPECT_THAT(Seen(2, 0), IsColor(kGreen));
}

TEST_F(GraphicsTest, BlendShapesAndEditsMoveVertices) {
  const auto mesh = shapes::Quad({1, 1}).Build();
  // The target shape is the same square moved by 4, so a weight of 50 moves it by 2: the origin is
  // empty and x = 2 is covered.
  mesh->AddBlendShape(shapes::Quad({1, 1}).Move({4, 0, 0}).GetGeometry().vertices);
  auto& renderer = GameObject::Create("Morph").Add<BlendShapeRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetMaterial(Flat(kWhite));
  EXPECT_THAT(Seen(0, 0), IsColor(kWhite));

  // The mesh has already been drawn, so the edit must also reach the copy on the GPU.
  for (Vertex& vertex : mesh->Edit().vertices) vertex.color = kRed;
  EXPECT_THAT(Seen(0, 0), IsColor(kRed));

  renderer.SetBlendShapeWeight(0, 50);
  EXPECT_THAT(Seen(0, 0), IsColor(kBlack));
  EXPECT_THAT(Seen(2, 0), IsColor(kRed));
}

TEST_F(GraphicsTest, BatchedLinesKeepTheirColoursAndTheirOrder) {
  const auto addLine = [](Color color, std::vector<Vec3> points) -> LineRenderer& {
    auto& line = GameObject::Create("Line").Add<LineRenderer>();
    // The points are world positions, so moving the owner must not shift the line.
    line.Owner().SetPosition({1, 2, 3});
    line.SetMaterial(Flat(color, kDecal));
    line.width = 0.5f;
    line.SetPositions(std::move(points));
    return line;
  };
  // The first point is repeated to show that a segment without length does not spoil the line.
  LineRenderer& red = addLine(kRed, {{-4, 0, 0}, {-4, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  addLine(kGreen, {{0, -4, 0}, {0, 4, 0}});
  EXPECT_THAT(Seen(4, 3), IsColor(kRed));
  EXPECT_THAT(Seen(0, 0), IsColor(kGreen));
  // The line is 0.5 wide and so reaches only 0.25 from its middle.
  EXPECT_THAT(Seen(2, 0.4f), IsColor(kBlack));

  // Dropping the fourth point removes the upright leg. The higher sorting order then lifts red
  // over green, which was added later.
  red.SetPositionCount(3);
  red.sortingOrder = 1;
  EXPECT_THAT(Seen(4, 3), IsColor(kBlack));
  EXPECT_THAT(Seen(0, 0), IsColor(kRed));
}

TEST_F(GraphicsTest, AnOutlineRimsOnlyItsOwnObjectAndNoShadowFallsOnIt) {
  GameObject& root = GameObject::Create("Root");
  AddMesh(root.AddChild("Ball"), shapes::Sphere(1).Build(), Flat(kRed));
  AddMesh(GameObject::Create("Other"), shapes::Sphere(1).Move({0, 3.5f, 0}).Build(), Flat(kRed));
  auto& shadow = root.AddChild("Shadow", {1.25f, 0, 0}).Add<ContactShadow>();
  // Turns the shadow towards the camera, over the part of the rim that is checked at 1.2.
  shadow.Owner().Rotate(kRight, 90);
  auto& outline = root.Add<OutlineEffect>();
  outline.AddBand(kWhite, 0.5f);
  outline.AddBand(kBlue, 1);

  EXPECT_THAT(Seen(0, 0), IsColor(kRed));
  // The ball ends at 1, so 1.2 lies within the white band of 0.5, and 1.7 lies beyond it but
  // within the blue one.
  EXPECT_THAT(Seen(1.2f, 0), IsColor(kWhite));
  EXPECT_THAT(Seen(1.7f, 0), IsColor(kBlue));
  EXPECT_THAT(Seen(1.2f, 3.5f), IsColor(kBlack));
}

TEST_F(GraphicsTest, ParticlesBurstOnEachActivationAndDieAwayWithNoGlUntilTheyAreDrawn) {
  auto& particles = GameObject::Create("Burst").Add<ParticleSystem>();
  particles.shape = SoftShape::Dot;
  particles.colors = {kGreen};
  particles.coneAngle = 0;
  particles.speed = {6, 6};
  // With a lifetime of exactly 1, the first burst is gone after 1.2 seconds.
  particles.size = particles.lifetime = {1, 1};
  RunSeconds(1.2f);
  EXPECT_EQ(particles.ParticleCount(), 0u);

  particles.Owner().SetActive(false);
  particles.Owner().SetActive(true);
  // Half a second at speed 6 carries the particles 3 units straight up, where the check at 2.9
  // finds them.
  RunSeconds(0.5f);
  // Simulating must not have needed a GL context. This has to be checked before Seen, which draws.
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  EXPECT_THAT(Seen(0, 2.9f), IsColor(kGreen));
}

TEST_F(GraphicsTest, TheBlurSoftensTheSceneButNotTheOverlay) {
  AddSquare({0, 0, 0}, Flat(kWhite));
  Graphics::OnOverlay().Add(*camera, [](Pixels size) {
    glEnable(GL_SCISSOR_TEST);
    // The scissor limits the clear to a single pixel in the middle, so a blur applied after the
    // overlay would wash the red out.
    glScissor(size.x / 2, size.y / 2, 1, 1);
    ClearTarget(kRed);
  });
  camera->screenEffect = {Material::Create("blur"), "_Size"};
  // The square ends at 1, so 1.3 stays black until the blur has a size and spreads white over it.
  EXPECT_THAT(Seen(1.3f, 0), IsColor(kBlack));

  camera->screenEffect.material->SetFloat("_Size", 7);
  EXPECT_GT(Seen(1.3f, 0).r, 0.1f);
  EXPECT_THAT(Seen(0, 0), IsColor(kRed));
}

TEST_F(GraphicsTest, ACameraDrawsIntoItsTargetTexture) {
  AddSquare({-3, 3, 0}, Flat(kRed));
  camera->backgroundColor = kBlue;
  // Ten pixels for ten units: the square around (-3, 3) covers columns 1 and 2 and rows 1 and 2
  // from the top.
  camera->targetTexture =
      std::make_shared<RenderTexture>(Pixels(10), RenderTextureFormat{.depth = true});
  Graphics::Render(*camera);
  const Bitmap picture = camera->targetTexture->ReadPixels();
  EXPECT_THAT(picture.At({2, 2}), IsColor(kRed));
  EXPECT_THAT(picture.At({2, 7}), IsColor(kBlue));
}

TEST_F(GraphicsTest, GpuCopiesGoWithTheirOwnersAndAreMadeAgainAfterARelaunch) {
  const auto material = Flat(kWhite);
  material->SetTexture(std::make_shared<Texture>(Bitmap::Filled({1, 1}, kGreen)));
  AddSquare({0, 0, 0}, material);
  Graphics::DrawFrame();
  // The material outlives the relaunch, so its shader and texture have to be made again when it is
  // next drawn. The scene needs a new camera and square.
  Relaunch();
  support::AddFlatCamera();
  AddSquare({0, 0, 0}, material);
  EXPECT_THAT(Seen(0, 0), IsColor(kGreen));

  // Binding the texture makes its GL name readable. Replacing it then drops the last reference,
  // and after the collection GL must no longer know the name.
  material->GetTexture()->Bind();
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  material->SetTexture(Texture::White());
  Gpu::CollectGarbage();
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GraphicsTest, EveryShippedShaderCompiles) {
  for (const std::filesystem::path file : Resources::List("shaders", ".glsl")) {
    // The file's stem is the name a shader is loaded by. Use is called as well, so that loading
    // alone does not pass for compiling.
    EXPECT_NO_THROW(Shader::Load(file.stem())->Use());
  }
}

TEST_F(GraphicsTest, AMachineWithoutGlIsOneClearError) {
  // SDL's dummy driver has no GL.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // Starts video under the overridden driver, so that drawing fails for want of GL and not for
  // want of a video system. The call is paired with SDL_QuitSubSystem below.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  EXPECT_THAT(Graphics::DrawFrame,
              testing::ThrowsMessage<NoGlError>(testing::StartsWith("no usable OpenGL ES 3.0: ")));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
