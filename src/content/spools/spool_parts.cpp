/*
 * Builds the objects of one spool below a given root and returns pointers to them. The meshes and
 * the cage material come through AppState, so spools draw on one set. Whatever must spin hangs
 * from the reel, while the cages and confetti hang from the root and do not turn with it.
 * Afterwards StandPose runs in late updates, where it reads the reel's rotation and the full
 * roll's blend weight.
 */
#include "content/spools/spool_parts.h"

#include "content/spools/yarn.h"
#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "engine/render/geometry/shapes.h"
#include "engine/render/renderers/contact_shadow.h"
#include "engine/render/renderers/particle_system.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kInk = Color::Rgb(0x4A3040);
constexpr float kPegRadius = 0.125f;
// The windings end near 0.17 + 4 * 0.41 = 1.81, so about 0.11 of the peg shows above the top one.
constexpr float kPegHeight = 1.92f;

/// Lets a stand spin with its reel and turn its face back to the player once the reel rests, and
/// shrinks it out of the way while the yarn rolls up into a ball.
class StandPose : public Component {
 public:
  // Must be set before the first late update, which dereferences it without a check.
  Handle<BlendShapeRenderer> fullRoll;

 private:
  // Share of the remaining turn made per second: a frame of 1/60 s covers 9 / 60 = 0.15 of it, and
  // one of 1/9 s or longer covers it all.
  static constexpr float kSettleSpeed = 9;

  void OnLateUpdate() override {
    const float rolledUp = fullRoll->BlendShapeWeight(0) / BlendShapeRenderer::kFullWeight;
    // A weight a quarter of the way up gives a scale of 0.75, and full weight gives 0. With the
    // weight at 0 or the roll inactive, the scale is left untouched.
    if (rolledUp > 0 && fullRoll->IsActiveAndEnabled()) Owner().SetLocalScale(1 - rolledUp);
    FaceFrontAtRest();
  }

  void FaceFrontAtRest() {
    const Quat reel = Owner().Parent()->LocalRotation();
    // Stores this frame's rotation and compares it with the previous one. While they differ the
    // local rotation is left alone, so the stand is carried round by the reel.
    if (std::exchange(lastReel_, reel) != reel) return;
    // The conjugate of a unit quaternion is its inverse: a reel resting at 90 degrees needs a
    // stand at -90 to face front.
    const Quat front = glm::conjugate(reel);
    if (Owner().LocalRotation() == front) return;
    const Quat next =
        glm::slerp(Owner().LocalRotation(), front, Clamp01(kSettleSpeed * Time::Delta()));
    // Slerp only creeps towards its target, so within about half a degree the pose snaps to it,
    // which lets the equality test above stop the work. The absolute value is needed because q and
    // -q are the same rotation.
    Owner().SetLocalRotation(std::abs(glm::dot(next, front)) > 0.99999f ? front : next);
  }

  Quat lastReel_ = kNoRotation;
};

/// A drum a little larger than a winding, whose wall and lid are painted by sprites/cage.svg.
std::shared_ptr<Mesh> CageMesh() {
  constexpr float kRadius = kWindingRadius + 0.035f;
  constexpr float kHalf = kWindingHeight / 2;
  constexpr float kLip = 0.035f;
  return shapes::Lathe({{kRadius - kLip, -kHalf},
                        {kRadius, kLip - kHalf},
                        {kRadius, kHalf - kLip},
                        {kRadius - kLip, kHalf},
                        {kPegRadius / 2, kHalf}},
                       18)
      .ForEachVertex([](Vertex& vertex) {
        constexpr float kPanels = 3;
        // The picture goes round three times, which needs the texture to repeat. Keeping v within
        // 0.02 to 0.98 stops the top and bottom rows from blending into each other across that
        // repeat.
        vertex.uv = {vertex.uv.x * kPanels,
                     glm::mix(0.02f, 0.98f, vertex.position.y / kWindingHeight + 0.5f)};
      })
      .Build();
}

std::shared_ptr<Material> CageMaterial() {
  auto material = Material::Create("lit_textured");
  material->SetTexture(Texture::Load("sprites/cage.svg", {0, 0}, {.repeat = true}));
  return material;
}

struct SharedParts {
  // The foot starts at 0.1, hidden inside the skins' bases, whose tops lie at 0.17 or a little
  // higher.
  std::shared_ptr<Mesh> peg =
      shapes::Lathe({{kPegRadius, 0.1f}, {kPegRadius, kPegHeight}}, 10).Build();
  std::shared_ptr<Mesh> cage = CageMesh();
  std::shared_ptr<Material> cageMaterial = CageMaterial();
};

GameObject& AddHiddenChild(GameObject& parent, std::string name, Vec3 position) {
  GameObject& child = parent.AddChild(std::move(name), position);
  child.SetActive(false);
  return child;
}

OutlineEffect& AddOutline(GameObject& root) {
  // Pale inside and dark outside, so that it shows against any thread and any background.
  auto& outline = root.Add<OutlineEffect>();
  outline.AddBand(kWhite, 0.07f);
  outline.AddBand(kInk, 0.115f);
  outline.SetEnabled(false);
  return outline;
}

GameObject& AddConfetti(GameObject& root) {
  // Hidden before its particle systems are added, so that nothing bursts during the build.
  // Sparkles is a child and therefore starts along with it.
  GameObject& confetti = AddHiddenChild(root, "Confetti", {0, kPegHeight, -0.3f});
  auto& paper = confetti.Add<ParticleSystem>();
  paper.colors = {Color::Rgb(0xE5484D), Color::Rgb(0xF78C2A), Color::Rgb(0xFFD43B),
                  Color::Rgb(0x4CB85C), Color::Rgb(0x3BC9DB), Color::Rgb(0x9B3FC0),
                  Color::Rgb(0xFF9EC7)};
  paper.burst = 54;
  paper.coneAngle = 55;
  paper.speed = {3, 8.5f};
  paper.lifetime = {0.7f, 0.95f};
  paper.size = {0.14f, 0.22f};
  paper.spin = {400, 900};
  paper.gravity = 9;
  paper.drag = 3.2f;

  auto& sparkles = confetti.AddChild("Sparkles", {0, -0.8f, -0.5f}).Add<ParticleSystem>();
  sparkles.shape = SoftShape::Sparkle;
  sparkles.colors = {kWhite, Color::Rgb(0xFFF0A0)};
  sparkles.burst = 14;
  sparkles.startRadius = 0.8f;
  sparkles.speed = {1, 2.5f};
  sparkles.lifetime = {0.45f, 0.85f};
  sparkles.size = {0.3f, 0.55f};
  sparkles.spin = {-120, 120};
  sparkles.drag = 3;
  return confetti;
}

}  // namespace

SpoolParts AddSpoolParts(GameObject& root) {
  const SharedParts& shared = AppState<SharedParts>();
  SpoolParts parts;
  parts.reel = &root.AddChild("Reel");
  parts.reelObjects = &parts.reel->AddChild("Stand");
  parts.reelObjects->Add<ContactShadow>().radius = {0.98f, 1.15f};
  parts.stand = &AddMesh(*parts.reelObjects, shared.peg);

  for (int slot = 0; slot < kWindingsOnASpool; ++slot) {
    const std::string number = std::to_string(slot);
    // The cage comes first because AddWinding takes it as the cover that hides the winding.
    parts.cages[slot] = &AddHiddenChild(root, "Cage" + number, WindingCenter(slot));
    AddMesh(*parts.cages[slot], shared.cage, shared.cageMaterial);
    GameObject& thread = parts.reel->AddChild("Thread" + number, WindingCenter(slot));
    thread.SetLocalRotation(WindingRotation(slot));
    parts.windings[slot] = &AddWinding(thread, *parts.cages[slot]);
  }

  // Placed at the reel's origin because the mesh already contains the height and rotation of its
  // four windings.
  parts.fullRoll = &AddFullRoll(AddHiddenChild(*parts.reel, "FullRoll", Vec3(0)));
  parts.reelObjects->Add<StandPose>().fullRoll = parts.fullRoll;
  parts.woolBall = &AddWoolBall(parts.reel->AddChild("WoolBall", kWoolBallCenter));
  parts.woolBall->SetEnabled(false);
  parts.outline = &AddOutline(root);
  parts.confetti = &AddConfetti(root);
  return parts;
}

}  // namespace content
