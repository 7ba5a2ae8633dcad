#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"

namespace engine {

/// Draws a ribbon that faces the camera through points in the world, wherever its object is.
/// Lines whose materials differ only in "_Color" share one draw, later ones over earlier ones.
///
/// Each stretch between two different points is one quad, longer by half the width at both ends.
/// Its shader gets world `position`s; `color` is the material's "_Color"; `uv` is (0 to 1 along,
/// 0 to 1 across); and `normal` points along the stretch and is as long as the quad, in widths.
class LineRenderer : public Renderer {
 public:
  float width = 0.05f;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  /// Keeps the points that remain; new ones are at the origin.
  void SetPositionCount(int count);
  /// Both throw std::out_of_range.
  Vec3 Position(int index) const { return positions_.at(index); }
  void SetPosition(int index, Vec3 point) { positions_.at(index) = point; }
  const std::vector<Vec3>& Positions() const { return positions_; }
  void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }

  void Submit(DrawList& list, const Material& material) const override;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace engine
