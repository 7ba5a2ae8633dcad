#include "engine/render/geometry/mesh_builder.h"

#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Vertices nearer than this are one point of a surface, split only by a seam.
constexpr float kWeldDistance = 1e-4f;

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : fallback;
}

/// The normal of the triangle whose indices start at `first`, as long as twice its area.
Vec3 AreaNormal(const Geometry& geometry, std::size_t first) {
  const auto corner = [&](int i) {
    return geometry.vertices[geometry.indices[first + i]].position;
  };
  return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

}  // namespace

MeshBuilder& MeshBuilder::Move(Vec3 offset) {
  for (Vertex& vertex : geometry_.vertices) vertex.position += offset;
  return *this;
}

MeshBuilder& MeshBuilder::Rotate(Vec3 degrees) {
  return Transform(glm::mat4_cast(FromEuler(degrees)));
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  const glm::mat3 forNormals = NormalMatrix(matrix);
  const Vec3 offset(matrix[3]);
  for (Vertex& vertex : geometry_.vertices) {
    vertex.position = linear * vertex.position + offset;
    vertex.normal = UnitOr(forNormals * vertex.normal, vertex.normal);
  }
  if (glm::determinant(linear) < 0) {
    auto& indices = geometry_.indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& place) {
  for (Vertex& vertex : geometry_.vertices) vertex.position = place(vertex.position);
  return Smooth();
}

MeshBuilder& MeshBuilder::Paint(Color color) {
  for (Vertex& vertex : geometry_.vertices) vertex.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(Vec3)>& colorAt) {
  return ForEachVertex([&](Vertex& vertex) { vertex.color = colorAt(vertex.position); });
}

MeshBuilder& MeshBuilder::ForEachVertex(const std::function<void(Vertex&)>& change) {
  for (Vertex& vertex : geometry_.vertices) change(vertex);
  return *this;
}

MeshBuilder& MeshBuilder::Facet() {
  Geometry faceted;
  for (std::uint32_t i = 0; i < geometry_.indices.size(); ++i) {
    Vertex vertex = geometry_.vertices[geometry_.indices[i]];
    vertex.normal = UnitOr(AreaNormal(geometry_, i - i % 3), vertex.normal);
    faceted.vertices.push_back(vertex);
    faceted.indices.push_back(i);
  }
  geometry_ = std::move(faceted);
  return *this;
}

MeshBuilder& MeshBuilder::Smooth() {
  std::map<std::tuple<int, int, int>, Vec3> sums;
  std::vector<Vec3*> sumOf;
  for (const Vertex& vertex : geometry_.vertices) {
    const glm::ivec3 cell(glm::round(vertex.position / kWeldDistance));
    sumOf.push_back(&sums.try_emplace({cell.x, cell.y, cell.z}, 0).first->second);
  }
  for (std::size_t i = 0; i < geometry_.indices.size(); i += 3) {
    const Vec3 normal = AreaNormal(geometry_, i);
    for (int corner = 0; corner < 3; ++corner) *sumOf[geometry_.indices[i + corner]] += normal;
  }
  for (std::size_t i = 0; i < sumOf.size(); ++i) {
    geometry_.vertices[i].normal = UnitOr(*sumOf[i], geometry_.vertices[i].normal);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& part) {
  if (&part == this) return Add(MeshBuilder(part));
  auto& [vertices, indices] = geometry_;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), part.geometry_.vertices.begin(), part.geometry_.vertices.end());
  for (const std::uint32_t index : part.geometry_.indices) indices.push_back(first + index);
  return *this;
}

MeshBuilder& MeshBuilder::AddPair(MeshBuilder part) {
  Add(part);
  return Add(part.Scale({-1, 1, 1}));
}

MeshBuilder& MeshBuilder::AddAround(MeshBuilder part, int count) {
  for (int i = 0; i < count; ++i, part.Rotate({0, 360.0f / count, 0})) Add(part);
  return *this;
}

MeshBuilder& MeshBuilder::AddRow(MeshBuilder part, int count, Vec3 step) {
  for (int i = 0; i < count; ++i, part.Move(step)) Add(part);
  return *this;
}

}  // namespace engine
