/*
 * Quad clips a rectangle as a polygon, first by the brush's cuts in the element's space, then on
 * screen by the placement's clip, and appends what is left to a batch. A frame runs from
 * BeginFrame through the Quad calls to AddTo or EndFrame, which read the batches without emptying
 * them. Batches point at textures they do not own, so these must outlive that reading.
 */
#include "engine/ui/drawing/painter.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kSnapTolerance = 0.002f;

struct Corner {
  Vec2 position;
  Vec2 uv;
};
using Polygon = std::vector<Corner>;

// Walks round a convex polygon, keeping the corners inside and adding a point where an edge
// crosses the line. A polygon wholly outside ends up empty, and an empty one passes through
// unchanged.
void Cut(Polygon& polygon, const HalfPlane& keep) {
  const auto depth = [&](const Corner& c) {
    return glm::dot(keep.normal, c.position) - keep.offset;
  };
  if (std::ranges::all_of(polygon, [&](const Corner& c) { return depth(c) >= 0; })) return;
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    if (depth(from) >= 0) kept.push_back(from);
    if ((depth(from) < 0) == (depth(to) < 0)) continue;
    // One depth is negative and the other is not, so the divisor is never zero. Depths of 3 and -1
    // give 0.75, three quarters of the way along.
    const float t = depth(from) / (depth(from) - depth(to));
    kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
  }
  polygon = std::move(kept);
}

void CutTo(Polygon& polygon, const Rect& rect) {
  Cut(polygon, {{1, 0}, rect.min.x});
  Cut(polygon, {{0, 1}, rect.min.y});
  // Upper bounds are negated to fit the >= form: x <= 100 becomes -x >= -100.
  Cut(polygon, {{-1, 0}, -rect.max.x});
  Cut(polygon, {{0, -1}, -rect.max.y});
}

}  // namespace

void Painter::BeginFrame() {
  atlas.BeginFrame();
  batchesUsed_ = 0;
}

void Painter::Quad(const Placement& placement, const Rect& rect, const Patch& patch,
                   const Brush& brush) {
  const Vec4 color = brush.color.ToVec4() * placement.tint.ToVec4();
  if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const Rect& uv = patch.uv;
  Polygon polygon{{rect.min, uv.min},
                  {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
                  {rect.max, uv.max},
                  {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}};
  for (const HalfPlane& cut : brush.cuts) Cut(polygon, cut);
  for (Corner& corner : polygon) corner.position = placement.ToScreen(corner.position);
  CutTo(polygon, placement.clip);
  if (polygon.empty()) return;

  Geometry& geometry = BatchFor(*patch.texture);
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  // A flat picture has no use for a normal, so that carries the shader's two switches.
  const Vec3 switches(brush.silhouette, !patch.premultiplied, 0);
  for (const Corner& corner : polygon) {
    geometry.vertices.push_back(
        {Vec3(corner.position, 0), switches, corner.uv, {color.r, color.g, color.b, color.a}});
  }
  // A fan from the first corner works because cutting a convex shape leaves it convex. Five
  // corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
  }
}

void Painter::EndFrame(Pixels screenSize) {
  if (batchesUsed_ == 0) return;
  if (!shader_) shader_ = Shader::Load(Shader::kUi);
  shader_->Use();
  shader_->Set("screenSize", Vec2(screenSize));
  for (std::size_t i = 0; i < batchesUsed_; ++i) {
    batches_[i].texture->Bind();
    batches_[i].mesh->Draw();
  }
}

void Painter::AddTo(Fingerprint& fingerprint) const {
  fingerprint.Add(batchesUsed_);
  // Batches beyond batchesUsed_ still hold geometry from earlier frames, which must not count.
  for (std::size_t i = 0; i < batchesUsed_; ++i) {
    const Batch& batch = batches_[i];
    fingerprint.Add(batch.texture->Version());
    fingerprint.AddAll(std::span(batch.mesh->Vertices()));
    fingerprint.AddAll(std::span(batch.mesh->Indices()));
  }
}

Geometry& Painter::BatchFor(const Texture& texture) {
  // Only the latest batch is compared, so textures A, B, A make three batches. Joining the last to
  // the first would draw it beneath B.
  if (batchesUsed_ == 0 || batches_[batchesUsed_ - 1].texture != &texture) {
    if (batchesUsed_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchesUsed_++];
    batch.texture = &texture;
    batch.mesh->Edit().vertices.clear();
    batch.mesh->Edit().indices.clear();
  }
  return batches_[batchesUsed_ - 1].mesh->Edit();
}

Placement SnappedAt(Placement placement, Vec2 point) {
  const Vec2 unitX = Vec2(placement.toScreen[0]) / placement.detail;
  // Passes only an element whose x axis is unturned and as long as its detail: at a detail of 2, a
  // column of (2, 0) gives (1, 0).
  if (glm::distance(unitX, Vec2(1, 0)) > kSnapTolerance) return placement;
  const Vec2 onScreen = placement.ToScreen(point);
  // A point that falls at 10.3 shifts the whole placement by -0.3.
  placement.toScreen[2] += Vec3(glm::round(onScreen) - onScreen, 0);
  return placement;
}

}  // namespace engine
