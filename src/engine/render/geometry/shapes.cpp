/*
 * Builds solids by sampling positions and normals into grids of vertices. Round shapes start as a
 * flat profile, which Revolve turns about the y axis; Tube and RoundedBox compute their rings
 * directly, and Extrude joins a wall to two triangulated faces. Triangles wind clockwise seen from
 * the front. Where a place needs two normals or two uvs it gets two vertices, and AddTriangle
 * drops the empty cells between them.
 */
#include "engine/render/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::shapes {
namespace {

constexpr float kTurn = 2 * kPi;

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Positive when b points counter-clockwise of a; the area, winding and ear tests rest on this
// sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The unit vector to the right of the way from one point to another; zero when they are one.
Vec2 RightOf(Vec2 from, Vec2 to) {
  // Normalizing a zero vector would give NaN. Going up from (0, 0) to (0, 1) gives (1, 0), so a
  // profile listed bottom up faces outward.
  return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

/// Leaves out a triangle that has no area, as those at a pole or along a sharp edge have not.
void AddTriangle(Geometry& geometry, int a, int b, int c) {
  // Compared with a squared distance: points closer than about 1e-6 count as one.
  constexpr float kSamePoint = 1e-12f;
  const auto apart = [&](int i, int j) {
    const Vec3 gap = geometry.vertices[i].position - geometry.vertices[j].position;
    return glm::dot(gap, gap) > kSamePoint;
  };
  if (!apart(a, b) || !apart(b, c) || !apart(c, a)) return;
  for (const int index : {a, b, c}) geometry.indices.push_back(index);
}

/// A sheet whose columns run to the right and whose rows run upward when seen from the front.
MeshBuilder Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  Geometry geometry;
  for (int row = 0; row <= rows; ++row) {
    // Runs one past the count, as 4 cells need 5 vertices. A closed surface so has its first
    // column twice, with u = 0 and u = 1.
    for (int column = 0; column <= columns; ++column) {
      Vertex& vertex = geometry.vertices.emplace_back(vertexAt(column, row));
      vertex.uv = Vec2(column, row) / Vec2(columns, rows);
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 4 columns, the cell at column 1, row 2 has low = 11 and high = 16, the corner above
      // it.
      const int low = row * (columns + 1) + column;
      const int high = low + columns + 1;
      AddTriangle(geometry, low, high, high + 1);
      AddTriangle(geometry, low, high + 1, low + 1);
    }
  }
  return MeshBuilder(std::move(geometry));
}

// A point of a flat curve with its outward normal, for Revolve to turn or Extrude to draw out into
// a wall.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};

// Each profile point becomes a row; fewer than two make no triangles. The last column wraps to the
// first angle, so the seam closes without a rounding gap.
MeshBuilder Revolve(const std::vector<ProfilePoint>& profile, int sides) {
  return Grid(sides, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
    // The seam is at the back, away from a camera at rest.
    const Vec2 way = OnCircle(kTurn * (column % sides) / sides + kTurn / 4);
    const auto turned = [way](Vec2 flat) { return Vec3(way.x * flat.x, flat.y, way.y * flat.x); };
    return Vertex{turned(profile[row].position), turned(profile[row].normal)};
  });
}

/// Appends a piece of a circle that starts at `from` radians and runs on for `sweep`.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, float from, float sweep,
            int steps) {
  // Both ends are included, so `steps` pieces append steps + 1 points.
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = OnCircle(from + sweep * i / steps);
    profile.push_back({center + normal * radius, normal});
  }
}

/// Cuts a counter-clockwise outline into triangles by clipping its ears.
std::vector<glm::ivec3> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto isEar = [&](glm::ivec3 ear) {
    const Vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
    // The tip must not turn right, and no other remaining corner may lie in or on the triangle.
    // Comparing positions keeps the ear's own corners from ruling it out.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                    Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
  };
  std::vector<glm::ivec3> triangles;
  // Each cut removes one corner, so n corners give n - 2 triangles.
  for (std::size_t tip = 0; left.size() >= 3; ++tip) {
    const std::size_t count = left.size();
    const glm::ivec3 ear(left[(tip + count - 1) % count], left[tip], left[(tip + 1) % count]);
    // An outline that crosses itself may have no ear; the last corner then goes regardless.
    if (!isEar(ear) && tip + 1 < count) continue;
    triangles.push_back(ear);
    left.erase(left.begin() + tip);
    // Wraps, and the loop's increment makes it 0: the search starts over, since a cut can turn a
    // corner already passed into an ear.
    tip = -1;
  }
  return triangles;
}

/// The rim of a counter-clockwise outline, with a corner given twice wherever it is sharp.
std::vector<ProfilePoint> Rim(const std::vector<Vec2>& outline) {
  // A cosine, of about 45 degrees. An octagon's corners (0.707) come out smooth, a square's (0)
  // sharp.
  constexpr float kSharpestSmoothTurn = 0.7f;
  std::vector<ProfilePoint> rim;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
    const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
    if (glm::dot(before, after) > kSharpestSmoothTurn) {
      rim.push_back({outline[i], glm::normalize(before + after)});
    } else {
      rim.insert(rim.end(), {{outline[i], before}, {outline[i], after}});
    }
  }
  return rim;
}

/// Where a corner of a counter-clockwise outline goes when its edges move in by `distance`.
Vec2 Inset(const std::vector<Vec2>& outline, std::size_t corner, float distance) {
  constexpr float kShortestMitre = 0.5f;
  const std::size_t count = outline.size();
  const Vec2 before = RightOf(outline[(corner + count - 1) % count], outline[corner]);
  const Vec2 after = RightOf(outline[corner], outline[(corner + 1) % count]);
  // The division moves both edges by exactly `distance`: normals (1, 0) and (0, 1) shift the
  // corner by (-d, -d). The floor keeps a needle-sharp corner from shooting away; it moves at most
  // twice the distance.
  return outline[corner] -
         (before + after) * distance / std::max(1 + glm::dot(before, after), kShortestMitre);
}

}  // namespace

MeshBuilder Quad(Vec2 size) {
  return Grid(1, 1, [size](int column, int row) {
    return Vertex{Vec3((Vec2(column, row) - 0.5f) * size, 0), -kForward};
  });
}

// The rim comes first so that the right of the way is up; listed from the axis outward, the disc
// would face down.
MeshBuilder Disc(float radius, int sides) { return Lathe({{radius, 0}, {0, 0}}, sides); }

MeshBuilder Box(Vec3 size) {
  const MeshBuilder face = Quad({1, 1}).Move({0, 0, -0.5f});
  MeshBuilder box;
  // Four turned copies make the walls and two pitched ones the ends of a unit cube, which is then
  // scaled to size.
  box.AddAround(face, 4);
  for (const float pitch : {90, -90}) box.Add(MeshBuilder(face).Rotate({pitch, 0, 0}));
  return box.Scale(size);
}

MeshBuilder RoundedBox(Vec3 size, float radius, int steps) {
  // A sphere, cut along its three planes, with the eight pieces drawn apart.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  // How far the centres of the rounded corners lie from the middle; the clamp on the radius keeps
  // it from going negative.
  const Vec3 core = size * 0.5f - radius;
  // Each quarter holds both its end angles: with 1 step, i = 0, 1, 2, 3 gives 0, 90, 90, 180
  // degrees. The two equal angles share a normal but belong to different corners, and the flat
  // faces stretch between them. `steps` divides, so it must be at least 1.
  const int perQuarter = steps + 1;
  const auto angleOf = [&](int i) {
    return kTurn / 4 * (i / perQuarter + 1.0f * (i % perQuarter) / steps);
  };
  const int columns = 4 * perQuarter;
  const int rows = 2 * perQuarter - 1;
  Geometry box = Grid(columns, rows, [&](int column, int row) {
                   column %= columns;
                   const Vec2 way = OnCircle(angleOf(column));
                   const Vec2 rise = OnCircle(angleOf(row) - kTurn / 4);
                   const Vec3 normal(way.x * rise.x, rise.y, way.y * rise.x);
                   // Taken at the middle of the quarter, where neither sign is in doubt.
                   const Vec2 side = glm::sign(OnCircle(kTurn / 4 * (column / perQuarter + 0.5f)));
                   const Vec3 corner(side.x, row < perQuarter ? -1 : 1, side.y);
                   return Vertex{corner * core + normal * radius, normal};
                 }).GetGeometry();
  // The first and last rows shrink to four points each, leaving a rectangle open below and above.
  // Two triangles close each, in opposite orders so that both face outward.
  const int top = rows * (columns + 1);
  for (const int quarter : {1, 2}) {
    AddTriangle(box, 0, quarter * perQuarter, (quarter + 1) * perQuarter);
    AddTriangle(box, top, top + (quarter + 1) * perQuarter, top + quarter * perQuarter);
  }
  return MeshBuilder(std::move(box));
}

MeshBuilder Sphere(float radius, int sides) {
  std::vector<ProfilePoint> profile;
  // Half as many steps from pole to pole as sides around: 12 sides give 6 steps, 30 degrees each
  // way.
  AddArc(profile, {0, 0}, radius, -kTurn / 4, kTurn / 2, std::max(2, (sides + 1) / 2));
  return Revolve(profile, sides);
}

MeshBuilder Capsule(float radius, float height, int sides) {
  // Radius 0.5 and height 2 give 0.5. A height below twice the radius gives 0, and so a plain
  // sphere of that radius.
  const float reach = std::max(0.0f, height / 2 - radius);
  const int steps = std::max(2, sides / 4);
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, -reach}, radius, -kTurn / 4, kTurn / 4, steps);
  // Starts with the normal the lower arc ended on, so the band between them is the straight wall.
  AddArc(profile, {0, reach}, radius, 0, kTurn / 4, steps);
  return Revolve(profile, sides);
}

MeshBuilder Cylinder(float radius, float height, int sides) {
  return Cone(radius, radius, height, sides);
}

MeshBuilder Cone(float radius, float topRadius, float height, int sides) {
  const Vec2 foot(radius, 0);
  const Vec2 top(topRadius, height);
  // Foot and top are doubled to give the wall and the ends their own normals. With a top radius of
  // 0 the last three points coincide and the upper end drops out.
  return Lathe({{0, 0}, foot, foot, top, top, {0, height}}, sides);
}

MeshBuilder Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  std::vector<ProfilePoint> profile;
  // Starts on the side facing the hole and passes below first, which makes the surface face out of
  // the tube.
  AddArc(profile, {radius, 0}, tubeRadius, -kTurn / 2, kTurn, tubeSides);
  return Revolve(profile, sides);
}

MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<ProfilePoint> points;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const Vec2 point = profile[i];
    // An end point is paired with itself, which adds zero. So is a doubled point with its twin,
    // leaving each copy the normal of its own side.
    Vec2 normal = RightOf(profile[i == 0 ? 0 : i - 1], point) +
                  RightOf(point, profile[std::min(i + 1, profile.size() - 1)]);
    // A round end faces along the axis, where a pointed one keeps its slope.
    if (point.x == 0 && std::abs(normal.y) > std::abs(normal.x)) normal.x = 0;
    points.push_back({point, normal == Vec2(0) ? Vec2(0, 1) : glm::normalize(normal)});
  }
  return Revolve(points, sides);
}

MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides, float endRadius) {
  struct Ring {
    Vec3 center, along, side;
    float radius;
    /// How far round the end it lies, as the cosine and sine of its latitude.
    Vec2 bend{1, 0};
  };
  std::vector<Vec3> points = path;
  // Equal neighbours would leave a ring without a direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return {};

  std::vector<Ring> rings;
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const Vec3 along = glm::normalize(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
    // Each ring starts where the last one did, so that the tube never twists.
    Vec3 side = i == 0 ? kRight : rings.back().side;
    // A side almost parallel to the path would nearly vanish in the next step, so its components
    // are shuffled: (1, 0, 0) becomes (0, 0, -1).
    if (std::abs(glm::dot(side, along)) > 0.99f) side = {side.y, side.z, -side.x};
    side = glm::normalize(side - along * glm::dot(side, along));
    // The taper goes by the number of points passed, not by the length of the path.
    rings.push_back({points[i], along, side,
                     glm::mix(radius, endRadius < 0 ? radius : endRadius, 1.0f * i / last)});
  }
  // Copies the outermost ring twice at each end, bent by 45 and then 90 degrees, so the rows run
  // from pole to pole. The front bends backward, against the path.
  for (const float latitude : {kTurn / 8, kTurn / 4}) {
    rings.insert(rings.begin(), rings.front())->bend = OnCircle(-latitude);
    rings.emplace_back(rings.back()).bend = OnCircle(latitude);
  }
  return Grid(sides, static_cast<int>(rings.size()) - 1, [&](int column, int row) {
    const Ring& ring = rings[row];
    const Vec2 way = OnCircle(kTurn * (column % sides) / sides);
    // This order of the cross product runs the columns round as in Revolve; swapped, the tube
    // would be inside out.
    const Vec3 out = ring.side * way.x + glm::cross(ring.side, ring.along) * way.y;
    const Vec3 normal = out * ring.bend.x + ring.along * ring.bend.y;
    return Vertex{ring.center + normal * ring.radius, normal};
  });
}

MeshBuilder Extrude(std::vector<Vec2> outline, float depth, float bevel) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  if (outline.size() < 3) return {};
  // Twice the signed area, negative for a clockwise outline. Rim, Inset and Triangulate need it
  // counter-clockwise.
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (area < 0) std::ranges::reverse(outline);
  // Deeper bevels would cross in the middle: depth 0.2 allows at most 0.1.
  bevel = std::min(bevel, depth / 2);

  Geometry face;
  // One vertex for each outline corner, in order, so that Triangulate's indices fit the inset face
  // too.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    face.vertices.push_back({Vec3(Inset(outline, i, bevel), -depth / 2), -kForward});
  }
  for (const glm::ivec3 corners : Triangulate(outline)) {
    // Two corners are swapped because Triangulate winds counter-clockwise.
    AddTriangle(face, corners.x, corners.z, corners.y);
  }

  // Rows: the front face's edge, the wall's two edges, the back face's edge.
  const std::vector<ProfilePoint> rim = Rim(outline);
  MeshBuilder slab = Grid(static_cast<int>(rim.size()), 3, [&](int column, int row) {
    // Walks the rim backward, so that columns run to the right seen from outside; the first and
    // last columns both use rim[0].
    const auto& [point, normal] = rim[(rim.size() - column) % rim.size()];
    const float side = row < 2 ? -1 : 1;
    if (row == 1 || row == 2)
      return Vertex{Vec3(point, side * (depth / 2 - bevel)), Vec3(normal, 0)};
    // Doubled corners shift the rim's indices, so the corner is found by its position, which Rim
    // copied unchanged. Without a bevel, rows 0 and 1 coincide and their cells vanish, leaving a
    // sharp edge.
    const Vec2 inset = face.vertices[std::ranges::find(outline, point) - outline.begin()].position;
    return Vertex{Vec3(inset, side * depth / 2), kForward * side};
  });
  return slab.Add(MeshBuilder(face)).Add(MeshBuilder(face).Scale({1, 1, -1}));
}

MeshBuilder Surface(int columns, int rows, const std::function<Vec3(float, float)>& pointAt) {
  const auto vertexAt = [&](int column, int row) {
    // Only the position is given here; Smooth works out the normals once the triangles exist.
    return Vertex{pointAt(1.0f * column / columns, 1.0f * row / rows)};
  };
  return Grid(columns, rows, vertexAt).Smooth();
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
  const int last = static_cast<int>(points.size()) - 1;
  // The first and last points stand in for the neighbours they lack.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec3> path;
  // The bound is included to end on the last point: 3 points with 4 steps give 9. No points give
  // an empty path.
  for (int i = 0; i <= last * steps; ++i) {
    const int piece = i / steps;
    const float t = 1.0f * (i % steps) / steps;
    // A Catmull-Rom curve from b to c; at t = 0 it is exactly b, so the path meets each given
    // point.
    const Vec3 a = at(piece - 1), b = at(piece), c = at(piece + 1), d = at(piece + 2);
    path.push_back(
        b + 0.5f * t *
                (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
  }
  return path;
}

std::vector<Vec2> StarOutline(int points, float radius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at the top and goes counter-clockwise, outer corners on even steps: 5 points give 10
    // corners, 36 degrees apart.
    outline.push_back(OnCircle(kTurn / 4 + kPi * i / points) * (i % 2 ? innerRadius : radius));
  }
  return outline;
}

std::vector<Vec2> HeartOutline(float width, int points) {
  // Each half is the tip, most of a circle for the lobe, and the notch.
  const int perLobe = std::max(3, points / 2 - 1);
  // With 20 points each lobe has 9, and the tip and the notch make up the rest.
  std::vector<Vec2> outline{{0, -0.45f * width}};
  for (int i = 0; i < perLobe; ++i) {
    const Vec2 way = OnCircle(glm::radians(glm::mix(-42.0f, 128.0f, i / (perLobe - 1.0f))));
    outline.push_back((Vec2(0.23f, 0.18f) + way * 0.27f) * width);
  }
  outline.emplace_back(0, 0.31f * width);
  // Mirrors the lobe, corners 1 to perLobe, in reverse to stay counter-clockwise. The tip and the
  // notch lie on the axis and are not repeated.
  for (int i = perLobe; i > 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
  return outline;
}

}  // namespace engine::shapes
