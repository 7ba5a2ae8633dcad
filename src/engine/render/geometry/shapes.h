#pragma once

#include <functional>
#include <vector>

#include "engine/render/geometry/mesh_builder.h"

/// White solids to model with. Triangles are what a frame pays for, so give small things few sides.
namespace engine::shapes {

inline constexpr int kDefaultSides = 12;

/// A rectangle in the xy plane, centred, facing a camera at rest (-z); uv (0, 0) at bottom left.
MeshBuilder Quad(Vec2 size);
/// A flat circle in the xz plane, facing up.
MeshBuilder Disc(float radius, int sides = kDefaultSides);
/// Centred. 12 triangles.
MeshBuilder Box(Vec3 size);
/// Centred, with edges rounded to `radius` in `steps` steps: 44 triangles with 1, 108 with 2.
MeshBuilder RoundedBox(Vec3 size, float radius, int steps = 1);
/// Centred. Scale it for an egg or a cushion.
MeshBuilder Sphere(float radius, int sides = kDefaultSides);
/// Centred and upright; `height` includes both round ends.
MeshBuilder Capsule(float radius, float height, int sides = kDefaultSides);
/// Stands on the origin, closed at both ends.
MeshBuilder Cylinder(float radius, float height, int sides = kDefaultSides);
/// Stands on the origin, closed at both ends. A `topRadius` of 0 makes a point.
MeshBuilder Cone(float radius, float topRadius, float height, int sides = kDefaultSides);
/// A ring lying in the xz plane, centred.
MeshBuilder Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);

/// Turns a profile of (radius, height) points, listed from the bottom up along the outside, about
/// the y axis. It is shaded smoothly; give a point twice for a sharp edge. u goes round, v up.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides = kDefaultSides);
/// A tube with round ends along a path, tapering to `endRadius` if that is given.
MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides = 6, float endRadius = -1);
/// A slab whose face is an outline in the xy plane (either way round; it may be concave), centred
/// in z. A `bevel` softens its edges.
MeshBuilder Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
/// A smooth sheet through `pointAt(u, v)`, both from 0 to 1. Its front is the side from which u
/// runs to the right and v upward.
MeshBuilder Surface(int columns, int rows, const std::function<Vec3(float, float)>& pointAt);

/// A smooth path through the points, with `steps` pieces from each to the next.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);
/// Outlines to extrude, centred.
std::vector<Vec2> StarOutline(int points, float radius, float innerRadius);
std::vector<Vec2> HeartOutline(float width, int points = 20);

}  // namespace engine::shapes
