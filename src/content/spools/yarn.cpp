#include "content/spools/yarn.h"

#include <cmath>

#include "engine/core/app_state.h"
#include "engine/render/geometry/shapes.h"
#include "engine/render/renderers/contact_shadow.h"
#include "engine/render/renderers/soft_shape.h"

namespace content {

using namespace engine;

namespace {

constexpr float kTopOfBase = 0.17f;
constexpr float kStrandWidth = 0.105f;
constexpr int kSides = 20;
constexpr int kRings = 7;
constexpr float kPegHole = 0.1f;

/// One layer of the wool ball: a belt that reaches `latitude` either side of its own equator.
struct Belt {
  float radius;
  float latitude;
  Vec3 tilt;
};
/// One for each winding of the roll. The first is the ball's core.
constexpr Belt kBelts[] = {{0.86f, 90, {-20, 0, 10}},
                           {0.91f, 27, {-65, 0, 20}},
                           {0.955f, 24, {10, 0, 55}},
                           {1, 21, {5, 0, -38}}};

/// Turns a profile, with v counting strands along it and darker wool where `shade` says.
MeshBuilder Wind(const std::array<Vec2, kRings>& profile, const std::array<float, kRings>& shade) {
  std::array<float, kRings> strands{};
  for (int i = 1; i < kRings; ++i) {
    strands[i] = strands[i - 1] + glm::distance(profile[i - 1], profile[i]) / kStrandWidth;
  }
  return shapes::Lathe({profile.begin(), profile.end()}, kSides).ForEachVertex([&](Vertex& vertex) {
    const int ring = std::lround(vertex.uv.y * (kRings - 1));
    vertex.uv.y = strands[ring];
    vertex.color.a = shade[ring];
  });
}

/// `hole` is the radius left open at the top, for the peg.
MeshBuilder Winding(float hole = kPegHole) {
  constexpr float r = kWindingRadius;
  constexpr float h = kWindingHeight / 2;
  MeshBuilder winding = Wind({{{r - 0.1f, -h - 0.01f},
                               {r - 0.02f, 0.06f - h},
                               {r, 0},
                               {r - 0.015f, h - 0.08f},
                               {r - 0.07f, h - 0.015f},
                               {r - 0.17f, h + 0.01f},
                               {hole, h - 0.01f}}},
                             {0.35f, 0.85f, 1, 1, 0.95f, 0.9f, 0.6f});
  // Wound by hand, it is not quite round, which is what shows that it spins.
  return winding.ForEachVertex([](Vertex& vertex) {
    vertex.position.y += 0.022f * vertex.position.x;
    vertex.position.x *= 1.015f;
  });
}

MeshBuilder BallLayer(const Belt& belt) {
  const bool isCore = belt.latitude == 90;
  std::array<Vec2, kRings> profile;
  std::array<float, kRings> shade;
  for (int i = 0; i < kRings; ++i) {
    // A belt's edges are tucked under, into the layer below.
    const bool tucked = !isCore && (i == 0 || i == kRings - 1);
    const float across = 2.0f * i / (kRings - 1) - 1;
    const float latitude =
        glm::radians(belt.latitude) * (isCore ? across : std::clamp(across * 1.35f, -1.1f, 1.1f));
    const float radius = kWoolBallRadius * (tucked ? kBelts[0].radius * 0.92f : belt.radius);
    profile[i] = Vec2(std::abs(std::cos(latitude)), std::sin(latitude)) * radius;
    shade[i] = tucked ? 0.1f : glm::mix(-0.6f, 1.0f, belt.radius);
  }
  return Wind(profile, shade).Rotate(belt.tilt);
}

MeshBuilder WoolBall() {
  MeshBuilder ball;
  for (const Belt& belt : kBelts) ball.Add(BallLayer(belt));
  return ball;
}

// The windings roll up into belts that go round the ball at slants, each moving its own way, so
// that halfway they are loops through which one would see whatever lies behind. Three things keep
// the roll closed all the way:
// - the top winding, which travels furthest and is seen from above, becomes the ball's core, whose
//   top closes as it goes;
// - the roll leaves the peg no hole at the top, since the peg shrinks away inside it;
// - a body of wool fills the loops: it stands inside the windings, clear of their tops and sides,
//   and ends inside the core.
constexpr float kClosedTop = 0.01f;
constexpr Belt kFilling{0.8f, 90, {0, 0, 0}};
constexpr Vec3 kFillingInTheRoll{0.25f, 0.62f, 0.25f};

std::shared_ptr<Mesh> FullRoll() {
  MeshBuilder roll;
  for (int slot = std::ssize(kBelts) - 1; slot >= 0; --slot) {
    roll.Add(Winding(kClosedTop)
                 .Transform(glm::mat4_cast(WindingRotation(slot)))
                 .Move(WindingCenter(slot)));
  }
  const Vec3 middle = (WindingCenter(0) + WindingCenter(std::ssize(kBelts) - 1)) / 2.0f;
  roll.Add(BallLayer(kFilling)
               .Scale(kFillingInTheRoll / (kWoolBallRadius * kFilling.radius))
               .Move(middle));
  auto mesh = roll.Build();
  mesh->AddBlendShape(
      WoolBall().Add(BallLayer(kFilling)).Move(kWoolBallCenter).GetGeometry().vertices);
  return mesh;
}

/// `shrink` is how fast the width and the height fall as the yarn is used up, as powers of what is
/// left.
std::shared_ptr<Material> Yarn(Vec2 shrink) {
  auto material = Material::Create("yarn");
  material->SetVector("_Shrink", {shrink, 0, 0});
  return material;
}

constexpr float kBallShrink = 0.4f;

struct SharedYarn {
  std::shared_ptr<Mesh> winding = Winding().Build();
  std::shared_ptr<Mesh> fullRoll = FullRoll();
  std::shared_ptr<Mesh> ball = WoolBall().Build();
  std::shared_ptr<Material> windingMaterial = Yarn({0.45f, 0.4f});
  std::shared_ptr<Material> ballMaterial = Yarn(Vec2(kBallShrink));
  std::shared_ptr<Material> shadowMaterial = Material::Create("soft_shape", kDecal);
};

float ShareLeft(const Renderer& yarn) {
  return Clamp01(1 - yarn.SharedMaterial()->GetFloat("_Reveal"));
}

class WindingRenderer : public MeshRenderer {
 public:
  Handle<GameObject> cover;

  void Submit(DrawList& list, const Material& material) const override {
    const bool covered = cover && cover->ActiveSelf();
    if (!covered && ShareLeft(*this) > 0) MeshRenderer::Submit(list, material);
  }
};

/// The shadow of a ball of `yarn` about its object's point `center`, `strength` of the way in.
void AddBallShadow(DrawList& list, const Renderer& yarn, Vec3 center, float strength) {
  const GameObject& object = yarn.Owner();
  const float radius =
      kWoolBallRadius * object.WorldScale().x * std::pow(ShareLeft(yarn), kBallShrink);
  const Quat view = list.View().rotation;
  AddSoftShape(list.Batch(*AppState<SharedYarn>().shadowMaterial), SoftShape::Shadow,
               object.TransformPoint(center) + view * Vec3(0.1f, -0.72f, 0.5f) * radius,
               view * kRight * (1.45f * radius), view * kUp * (0.68f * radius),
               kShadowColor.WithAlpha(kShadowColor.a * strength));
}

/// The ball tumbles while it is sewn from, so it casts its own shadow instead of carrying one.
class WoolBallRenderer : public MeshRenderer {
 public:
  void Submit(DrawList& list, const Material& material) const override {
    MeshRenderer::Submit(list, material);
    AddBallShadow(list, *this, Vec3(0), 1);
  }
};

/// As the windings roll up, the ball's shadow comes in with them, so that it is whole by the time
/// the ball takes over.
class FullRollRenderer : public BlendShapeRenderer {
 public:
  void Submit(DrawList& list, const Material& material) const override {
    BlendShapeRenderer::Submit(list, material);
    const float rolledUp = BlendShapeWeight(0) / kFullWeight;
    if (rolledUp > 0) AddBallShadow(list, *this, kWoolBallCenter, rolledUp);
  }
};

template <class T>
T& AddYarn(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  T& renderer = object.Add<T>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetMaterial(std::move(material));
  return renderer;
}

}  // namespace

Vec3 WindingCenter(int slot) { return {0, kTopOfBase + (slot + 0.5f) * kWindingHeight, 0}; }

Quat WindingRotation(int slot) {
  return FromEuler({0, slot % 2 ? 40.0f * slot : -25.0f * slot, 0});
}

std::shared_ptr<Material> YarnMaterial() { return AppState<SharedYarn>().windingMaterial; }

MeshRenderer& AddWinding(GameObject& object, GameObject& cover) {
  auto& winding = AddYarn<WindingRenderer>(object, AppState<SharedYarn>().winding, YarnMaterial());
  winding.cover = cover;
  return winding;
}

BlendShapeRenderer& AddFullRoll(GameObject& object) {
  return AddYarn<FullRollRenderer>(object, AppState<SharedYarn>().fullRoll, YarnMaterial());
}

MeshRenderer& AddWoolBall(GameObject& object) {
  const SharedYarn& shared = AppState<SharedYarn>();
  return AddYarn<WoolBallRenderer>(object, shared.ball, shared.ballMaterial);
}

}  // namespace content
