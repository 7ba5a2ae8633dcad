#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/geometry/mesh.h"

namespace engine {

/// Models a mesh out of simple solids, which are shaped, painted, placed and merged:
///
///     MeshBuilder stool = shapes::Cylinder(0.4f, 0.1f).Paint(kWood).Move({0, 0.5f, 0});
///     stool.AddAround(shapes::Capsule(0.04f, 0.5f).Move({0.3f, 0.25f, 0}), 3);
///     renderer.SetMesh(stool.Build());
///
/// Every operation acts on all that the builder holds so far.
class MeshBuilder {
 public:
  MeshBuilder() = default;
  explicit MeshBuilder(Geometry geometry) : geometry_(std::move(geometry)) {}

  MeshBuilder& Move(Vec3 offset);
  /// Turns about the origin by Euler angles.
  MeshBuilder& Rotate(Vec3 degrees);
  /// A negative factor mirrors.
  MeshBuilder& Scale(Vec3 factors);
  MeshBuilder& Scale(float factor) { return Scale(Vec3(factor)); }
  MeshBuilder& Transform(const Mat4& matrix);
  /// Moves each vertex to where `place` says, and shades the result smoothly.
  MeshBuilder& Deform(const std::function<Vec3(Vec3)>& place);

  MeshBuilder& Paint(Color color);
  /// Colours each vertex by its position.
  MeshBuilder& Paint(const std::function<Color(Vec3)>& colorAt);
  /// Changes each vertex in any way.
  MeshBuilder& ForEachVertex(const std::function<void(Vertex&)>& change);
  /// Gives each triangle its own normal, for a cut-gem look.
  MeshBuilder& Facet();
  /// Shades it with no sharp edge anywhere.
  MeshBuilder& Smooth();

  MeshBuilder& Add(const MeshBuilder& part);
  /// Adds the part and its mirror image across x = 0: eyes, arms, table legs.
  MeshBuilder& AddPair(MeshBuilder part);
  /// Adds `count` copies, turned evenly about the y axis.
  MeshBuilder& AddAround(MeshBuilder part, int count);
  /// Adds `count` copies, each `step` further than the last.
  MeshBuilder& AddRow(MeshBuilder part, int count, Vec3 step);

  const Geometry& GetGeometry() const { return geometry_; }
  std::shared_ptr<Mesh> Build() const { return std::make_shared<Mesh>(geometry_); }

 private:
  Geometry geometry_;
};

}  // namespace engine
