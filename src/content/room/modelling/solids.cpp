/*
 * Turns one part of a model's JSON into a mesh. ReadSolid finds the maker for the part's kind in a
 * table and hands it a Solid, which pairs the kind's own value with the whole part. The maker
 * takes its sizes from the value and its optional settings from the part, then leaves the geometry
 * to the engine's shapes. Nothing is kept between calls.
 */
#include "content/room/modelling/solids.h"

#include <algorithm>
#include <cmath>

#include "engine/render/geometry/shapes.h"

namespace content {

using namespace engine;

namespace {

constexpr int kMostSides = 64;
constexpr int kMostSteps = 8;
constexpr float kDefaultRounding = 0.04f;
constexpr float kDefaultDepth = 0.06f;

/// A solid's entry in its file.
struct Solid {
  const JsonAsset& value;
  const JsonAsset& part;
  int detail;

  float Setting(std::string_view name, float otherwise) const {
    return part.Has(name) ? part[name].AsFloat() : otherwise;
  }

  // Without "sides", a radius of 0.3 gives 5 + 7 = 12, and from 0.625 up the count stays at 20.
  // The floor of 3 keeps a negative radius from asking for less than a triangle. `detail`
  // multiplies last, so the result may pass both 20 and kMostSides.
  int Sides(float radius) const {
    const int bySize = std::min(5 + static_cast<int>(radius * 24), 20);
    return detail * (part.Has("sides") ? part["sides"].AsInt(3, kMostSides) : std::max(bySize, 3));
  }

  /// Its list of points in space, or in the xy plane, along a spline if it asks for one.
  std::vector<Vec3> Path(bool flat) const {
    std::vector<Vec3> points;
    for (const JsonAsset& point : value.Items()) {
      points.push_back(flat ? Vec3(point.AsVec2(), 0) : point.AsVec3());
    }
    if (points.size() < 2) value.Fail("needs two points or more");
    if (!part.Has("smooth")) return points;
    return shapes::Spline(points, detail * part["smooth"].AsInt(1, kMostSteps));
  }

  std::vector<Vec2> Outline() const {
    const std::vector<Vec3> path = Path(true);
    return {path.begin(), path.end()};
  }

  // Edges stay sharp unless "round" is given, unlike those of a box.
  MeshBuilder Extruded(std::vector<Vec2> outline) const {
    const float depth = Setting("depth", kDefaultDepth);
    return shapes::Extrude(std::move(outline), depth, Setting("round", 0));
  }
};

// Stretches a unit sphere, so its sides follow the mean of the three radii: [0.1, 0.2, 0.3] counts
// as 0.2.
MeshBuilder Ball(const Solid& solid) {
  const Vec3 radii = ReadFactors(solid.value);
  return shapes::Sphere(1, solid.Sides((radii.x + radii.y + radii.z) / 3)).Scale(radii);
}

MeshBuilder Box(const Solid& solid) {
  const Vec3 size = solid.value.AsVec3();
  const float rounding = solid.Setting("round", kDefaultRounding);
  if (rounding <= 0) return shapes::Box(size);
  const int steps = rounding > 3 * kDefaultRounding ? 2 : 1;
  return shapes::RoundedBox(size, rounding, steps * solid.detail);
}

/// A ball pulled out toward the corners of a square, and so thinnest at its seam.
MeshBuilder Cushion(const Solid& solid) {
  const auto squared = [](Vec3 point) {
    // Measures the point by a rounded square instead of a circle. On an axis the two agree and
    // `pull` is 1; on a diagonal it is about 1.26, which moves (0.35, 0.35) to about (0.44, 0.44).
    const float edge = std::pow(std::pow(point.x, 6.0f) + std::pow(point.y, 6.0f), 1 / 6.0f);
    // On the z axis both lengths are 0, and the division has to be skipped.
    const float pull = edge > 1e-4f ? glm::length(Vec2(point)) / edge : 1;
    return Vec3(Vec2(point) * pull, point.z);
  };
  return shapes::Sphere(0.5f, solid.Sides(0.46f))
      .Rotate({90, 0, 0})
      .Deform(squared)
      .Scale(solid.value.AsVec3());
}

MeshBuilder Cone(const Solid& solid) {
  const Vec3 size = solid.value.AsVec3();
  return shapes::Cone(size.x, size.y, size.z, solid.Sides(std::max(size.x, size.y)));
}

MeshBuilder Ring(const Solid& solid) {
  const Vec2 radii = solid.value.AsVec2();
  return shapes::Torus(radii.x, radii.y, solid.Sides(radii.x + 0.1f), 4 * solid.detail);
}

MeshBuilder Lathe(const Solid& solid) {
  // Path refuses fewer than two points, which matters below: std::ranges::max must not get an
  // empty list.
  const std::vector<Vec2> profile = solid.Outline();
  return shapes::Lathe(profile, solid.Sides(std::ranges::max(profile, {}, &Vec2::x).x));
}

MeshBuilder Tube(const Solid& solid) {
  // One number serves both ends, and a pair makes the tube taper.
  const JsonAsset radius = solid.part["radius"];
  const Vec2 ends = radius.IsNumber() ? Vec2(radius.AsFloat()) : radius.AsVec2();
  return shapes::Tube(solid.Path(false), ends.x, solid.Sides(std::max(ends.x, ends.y)), ends.y);
}

MeshBuilder Dot(const Solid& solid) {
  const float radius = solid.value.AsFloat();
  return shapes::Disc(radius, solid.Sides(radius + 0.15f)).Rotate({-90, 0, 0});
}

MeshBuilder Star(const Solid& solid) {
  const float radius = solid.value.AsFloat();
  return solid.Extruded(shapes::StarOutline(5, radius, radius / 2));
}

constexpr std::pair<std::string_view, MeshBuilder (*)(const Solid&)> kSolids[] = {
    {"ball", Ball},
    {"box", Box},
    {"cushion", Cushion},
    {"cone", Cone},
    {"ring", Ring},
    {"lathe", Lathe},
    {"tube", Tube},
    {"dot", Dot},
    {"star", Star},
    {"slab", [](const Solid& solid) { return solid.Extruded(solid.Outline()); }},
    {"sheet", [](const Solid& solid) { return shapes::Quad(solid.value.AsVec2()); }},
    {"heart", [](const Solid& solid) {
       return solid.Extruded(shapes::HeartOutline(solid.value.AsFloat(), 12 * solid.detail));
     }}};

}  // namespace

// An unknown kind is no error here, which leaves the caller free to try other meanings. The Solid
// holds references, so a maker must not keep it beyond the call.
std::optional<MeshBuilder> ReadSolid(std::string_view kind, const JsonAsset& part, int detail) {
  for (const auto& [name, make] : kSolids) {
    if (name == kind) return make({part[kind], part, detail});
  }
  return std::nullopt;
}

// Has to name each setting that the makers above read from the part, so a new one belongs in this
// list too.
bool IsSolidSetting(std::string_view member) {
  constexpr std::string_view kSettings[] = {"sides", "round", "radius", "depth", "smooth"};
  return std::ranges::count(kSettings, member) > 0;
}

Vec3 ReadFactors(const JsonAsset& json) {
  return json.IsNumber() ? Vec3(json.AsFloat()) : json.AsVec3();
}

}  // namespace content
