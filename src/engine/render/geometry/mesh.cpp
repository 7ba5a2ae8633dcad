#include "engine/render/geometry/mesh.h"

#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct Attribute {
  int floats;
  std::size_t offset;
};
constexpr Attribute kAttributes[] = {{3, offsetof(Vertex, position)},
                                     {3, offsetof(Vertex, normal)},
                                     {2, offsetof(Vertex, uv)},
                                     {4, offsetof(Vertex, color)}};

template <typename T>
void Fill(GLenum target, GlObject& buffer, const std::vector<T>& data) {
  buffer.Create();
  glBindBuffer(target, buffer.Name());
  glBufferData(target, data.size() * sizeof(T), data.data(), GL_STATIC_DRAW);
}

}  // namespace

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  const glm::mat3 axes(matrix);
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  return glm::dot(axes[0], cofactors[0]) < 0 ? -cofactors : cofactors;
}

std::shared_ptr<Mesh> Mesh::Copy() const {
  auto copy = std::make_shared<Mesh>(geometry_);
  copy->blendShapes_ = blendShapes_;
  return copy;
}

const Bounds& Mesh::LocalBounds() const {
  if (!bounds_) {
    const Vec3 first = Vertices().empty() ? Vec3(0) : Vertices().front().position;
    bounds_ = Bounds{first, first};
    for (const Vertex& vertex : Vertices()) {
      bounds_->min = glm::min(bounds_->min, vertex.position);
      bounds_->max = glm::max(bounds_->max, vertex.position);
    }
  }
  return *bounds_;
}

Geometry& Mesh::Edit() {
  version_.Change();
  bounds_.reset();
  uploaded_ = false;
  return geometry_;
}

void Mesh::AddBlendShape(std::vector<Vertex> target) {
  if (target.size() != Vertices().size()) {
    throw std::invalid_argument("a blend shape needs as many vertices as its mesh");
  }
  blendShapes_.push_back(std::move(target));
  version_.Change();
}

void Mesh::Draw() const {
  if (Indices().empty()) return;
  const bool created = layout_.Create();
  glBindVertexArray(layout_.Name());
  if (created || !uploaded_) Upload();
  glDrawRangeElements(GL_TRIANGLES, 0, Vertices().size() - 1, Indices().size(), GL_UNSIGNED_INT,
                      nullptr);
}

void Mesh::Upload() const {
  Fill(GL_ARRAY_BUFFER, vertexBuffer_, Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, Indices());
  GLuint location = 0;
  for (const auto& [floats, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  }
  uploaded_ = true;
}

}  // namespace engine
