#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fingerprint.h"
#include "engine/core/math.h"
#include "engine/render/gpu/gpu.h"

namespace engine {

/// What a shader gets as `position`, `normal`, `uv` and `color` (locations 0 to 3).
struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  Color color;
};

/// Triangles, three indices each, clockwise when seen from the front.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  /// Adds two triangles for four corners that go clockwise.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

/// What turns normals, though not to unit length, as `matrix` moves points. Unlike an inverse, it
/// stays finite when a scale reaches zero.
glm::mat3 NormalMatrix(const Mat4& matrix);

/// Geometry that can be drawn. It lives in memory and is uploaded when it is first drawn.
class Mesh {
 public:
  explicit Mesh(Geometry geometry = {}) : geometry_(std::move(geometry)) {}
  /// A mesh that can be changed without touching this one.
  std::shared_ptr<Mesh> Copy() const;

  const std::vector<Vertex>& Vertices() const { return geometry_.vertices; }
  const std::vector<std::uint32_t>& Indices() const { return geometry_.indices; }
  const Bounds& LocalBounds() const;
  /// The geometry, for changing at once: it is uploaded again when it is next drawn.
  Geometry& Edit();
  /// Changes with every Edit.
  std::uint64_t Version() const { return version_.Value(); }

  /// Adds a shape to morph into: the same vertices, in other places.
  void AddBlendShape(std::vector<Vertex> target);
  const std::vector<std::vector<Vertex>>& BlendShapes() const { return blendShapes_; }

  /// Draws it with the current shader.
  void Draw() const;

 private:
  void Upload() const;

  Geometry geometry_;
  ContentVersion version_;
  std::vector<std::vector<Vertex>> blendShapes_;
  mutable std::optional<Bounds> bounds_;
  mutable bool uploaded_ = false;
  mutable GlObject layout_{GlObject::Kind::VertexArray};
  mutable GlObject vertexBuffer_{GlObject::Kind::Buffer};
  mutable GlObject indexBuffer_{GlObject::Kind::Buffer};
};

}  // namespace engine
