/*
 * Sums the signed volumes of the triangles of a table of solids, compares each sum with a volume
 * worked out by formula, and checks that the corner normals agree with the winding.
 */
#include "engine/render/geometry/shapes.h"

#include <gmock/gmock.h>

namespace engine::shapes {
namespace {

// A solid with a hole in it, or with triangles turned inside out, encloses the wrong volume, the
// more so away from the origin.
TEST(Shapes, AreClosedAndFaceOutward) {
  const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The rounded box adds up as a core of 1, six slabs of 0.5, twelve quarter cylinders and eight
  // corners that form one ball of radius 0.5.
  const struct {
    const char* name;
    MeshBuilder solid;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"rounded box", RoundedBox({2, 2, 2}, 0.5f, 8), 1 + 3 + 0.75f * kPi + kPi / 6},
      {"sphere", Sphere(1, 48), 4 * kPi / 3},
      {"capsule", Capsule(1, 4, 48), 10 * kPi / 3},
      {"cylinder", Cylinder(1, 2, 48), 2 * kPi},
      {"cone", Cone(1, 0, 3, 48), kPi},
      {"torus", Torus(2, 0.5f, 48, 48), kPi * kPi},
      {"tube", Tube({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 0.5f, 48), 5.15f * kPi},
      {"concave slab", Extrude(clockwiseL, 2), 6},
      {"bevelled slab", Extrude(StarOutline(4, 2, 1), 1, 0.01f), 4 * std::sqrt(2.0f)},
      {"mirrored pair", MeshBuilder().AddPair(Box({1, 1, 1}).Rotate({10, 20, 30}).Move({2, 0, 0})),
       2},
      {"deformed", Sphere(1, 48).Deform([](Vec3 p) { return p * Vec3(2, 1, 1); }), 8 * kPi / 3},
  };
  for (auto [name, solid, expected] : cases) {
    const auto& [vertices, indices] = solid.Move({3, 4, 5}).GetGeometry();
    float volume = 0;
    int wrongNormals = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                   &c = vertices[indices[i + 2]];
      const Vec3 outward = glm::cross(b.position - a.position, c.position - a.position);
      // The signed volume of the tetrahedron from the origin to this triangle. On a closed surface
      // the parts outside the solid cancel out.
      volume += glm::dot(a.position, outward) / 6;
      // Negated rather than written as <= 0, so that a NaN counts as wrong too, as does a triangle
      // without area.
      wrongNormals += !(glm::dot(outward, a.normal + b.normal + c.normal) > 0);
    }
    // Flat facets cut inside a curved surface, so round solids come out slightly small.
    EXPECT_NEAR(volume, expected, expected * 0.015f) << name;
    EXPECT_EQ(wrongNormals, 0) << name;
  }
}

}  // namespace
}  // namespace engine::shapes
