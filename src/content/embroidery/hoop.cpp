#include "content/embroidery/hoop.h"

#include <cmath>
#include <span>

#include "engine/render/geometry/shapes.h"
#include "engine/render/renderers/soft_shape.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace content {
namespace {

// The inside of the hoop: half its width, and the radius of its corners.
constexpr float kHalfWidth = 2.28f;
constexpr float kCornerRadius = 0.7f;
constexpr int kCornerSteps = 8;
constexpr int kPointsInLoop = 4 * (kCornerSteps + 1);
constexpr float kRim = 0.2f;

constexpr Color kPaleWood = Color::Rgb(0xF2C892);
constexpr Color kWood = Color::Rgb(0xE0A96D);
constexpr Color kGroove = Color::Rgb(0x9C6A42);
constexpr Color kBrass = Color::Rgb(0xE3B341);
constexpr Color kHoopShade = Color::Rgb(0xBFB2C2);
constexpr Color kShadow = Color::Rgb(0x4A3040);

/// A loop that runs `outward` of the hoop's inside, at depth `z`.
struct Loop {
  float outward;
  float z;
  Color colour;
  /// Which way the surface faces, in degrees from the viewer toward the outside.
  float tilt = 0;
};

// Two rings of wood that grip the cloth between them.
constexpr Loop kWoodLoops[] = {{-0.005f, 0.02f, kWood, -80},   {0.015f, -0.09f, kPaleWood, -30},
                               {0.06f, -0.09f, kPaleWood, 20}, {0.078f, -0.06f, kGroove, 0},
                               {0.095f, -0.11f, kWood, -35},   {0.135f, -0.12f, kWood, 0},
                               {0.175f, -0.11f, kWood, 40},    {kRim, 0.02f, kWood, 85}};
constexpr Loop kClothLoops[] = {{-kHalfWidth, 0, kWhite},
                                {-0.24f, 0, kWhite},
                                {-0.09f, 0, Mix(kWhite, kHoopShade, 0.3f)},
                                {0.02f, 0, kHoopShade}};
constexpr Loop kShadowLoops[] = {{-0.1f, 0, kShadow.WithAlpha(0.36f)},
                                 {0.1f, 0, kShadow.WithAlpha(0.3f)},
                                 {0.24f, 0, kShadow.WithAlpha(0.1f)},
                                 {0.42f, 0, kShadow.WithAlpha(0)}};
constexpr Vec3 kShadowOffset{0.05f, -0.13f, 0.08f};

/// The surface that joins each loop to the next, from the inside out.
MeshBuilder Sweep(std::span<const Loop> loops) {
  Geometry geometry;
  for (const Loop& loop : loops) {
    const float radius = std::max(kCornerRadius + loop.outward, 0.0f);
    for (int point = 0; point < kPointsInLoop; ++point) {
      const int corner = point / (kCornerSteps + 1);
      const float angle = kPi / 2 * static_cast<float>(point - corner) / kCornerSteps;
      const Vec2 out(std::cos(angle), std::sin(angle));
      const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
      const float tilt = glm::radians(loop.tilt);
      geometry.vertices.push_back(
          {.position{side * (kHalfWidth + loop.outward - radius) + out * radius, loop.z},
           .normal{out * std::sin(tilt), -std::cos(tilt)},
           .color = loop.colour});
    }
  }
  for (std::uint32_t a = 0; a + kPointsInLoop < geometry.vertices.size(); ++a) {
    const std::uint32_t b = a - a % kPointsInLoop + (a + 1) % kPointsInLoop;
    geometry.indices.insert(geometry.indices.end(),
                            {a, b, b + kPointsInLoop, a, b + kPointsInLoop, a + kPointsInLoop});
  }
  return MeshBuilder(std::move(geometry));
}

MeshBuilder Clamp() {
  MeshBuilder clamp;
  clamp.AddPair(shapes::RoundedBox({0.24f, 0.26f, 0.16f}, 0.05f).Paint(kWood).Move({0.17f, 0, 0}));
  MeshBuilder screw = shapes::Capsule(0.035f, 0.86f, 6);
  screw.Add(shapes::RoundedBox({0.2f, 0.15f, 0.14f}, 0.045f).Move({0, 0.44f, 0}));
  clamp.Add(screw.Paint(kBrass).Rotate({0, 0, -90}).Move({0, 0.03f, 0}));
  return clamp.Move({0, kHalfWidth + kRim + 0.08f, -0.03f});
}

/// Drawn as the spools' shadows are, in the world and as plain paper, so that the cloth's first
/// frame has one shader less to compile.
void AddShadow(GameObject& hoop) {
  MeshBuilder shadow = Sweep(kShadowLoops).Move(hoop.Position() + kShadowOffset);
  shadow.ForEachVertex(
      [](Vertex& vertex) { vertex.normal.x = static_cast<float>(SoftShape::Paper); });
  GameObject& object = hoop.AddChild("Shadow");
  object.SetPosition(Vec3(0));
  AddMesh(object, shadow.Build(), Material::Create("soft_shape", kDecal)).sortingOrder = -1;
}

}  // namespace

MeshRenderer& BuildHoop(GameObject& hoop, float pictureSize) {
  AddMesh(hoop, Sweep(kWoodLoops).Add(Clamp()).Build());
  AddShadow(hoop);
  MeshBuilder cloth = Sweep(kClothLoops).ForEachVertex([&](Vertex& vertex) {
    vertex.uv = Vec2(vertex.position) / pictureSize + 0.5f;
  });
  return AddMesh(hoop.AddChild("Cloth"), cloth.Build(), Material::Create("cloth"));
}

}  // namespace content
