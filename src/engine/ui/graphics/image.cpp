/*
 * Paints an image as textured quads, cut to the part that its fill amount shows. Paint fits the
 * rectangle first, then asks FilledPieces for the convex pieces and draws the whole picture once
 * for each, with that piece's cuts in the brush. A sprite with borders or tiling goes through
 * Slice on both axes, which gives a grid of quads. Any other sprite is one quad, and no sprite
 * means a solid one. Bleed is a margin of the sprite that is drawn outside the element's
 * rectangle.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/drawing/painter.h"

namespace engine {
namespace {

/// A stretch along one axis of the element, and the fractions of the sprite that it shows.
struct Span {
  float from;
  float to;
  float spriteFrom;
  float spriteTo;
};

/// One axis of a sliced sprite: its length and its two borders.
struct Axis {
  float length;
  float before;
  float after;
};

/// Cuts [from, to] into the first border, the middle (repeated, if tiled) and the second border.
std::vector<Span> Slice(float from, float to, const Axis& axis, float scale, bool tiled) {
  const float middleFrom = from + axis.before * scale;
  const float middleTo = to - axis.after * scale;
  const float spriteFrom = axis.before / axis.length;
  const float spriteTo = 1 - axis.after / axis.length;
  const float tileLength = (axis.length - axis.before - axis.after) * scale;
  // Tiles are stretched or squeezed to a whole number: a middle of 90 with tiles of 20 gives 4.5,
  // so 5 tiles of 18. There is at least one, which PaintSliced relies on when it reads columns[1].
  const int tiles = tiled ? std::max(1L, std::lround((middleTo - middleFrom) / tileLength)) : 1;

  std::vector<Span> spans{{from, middleFrom, 0, spriteFrom}};
  for (int i = 1; i <= tiles; ++i) {
    // Each end is worked out from the whole middle, so rounding does not add up and the last tile
    // meets the second border.
    const float end = std::lerp(middleFrom, middleTo, static_cast<float>(i) / tiles);
    spans.push_back({spans.back().to, end, spriteFrom, spriteTo});
  }
  spans.push_back({middleTo, to, spriteTo, 1});
  return spans;
}

bool IsSliced(const Slicing& slicing) { return slicing.tiled || slicing.border != Vec4(0); }

/// The element's units to one of the sprite's. Borders shrink when they would overlap.
float SliceScale(const Sprite& sprite, Vec2 size) {
  const Vec4 border = sprite.Slices().border;
  const float bleed = 2 * sprite.Slices().bleed;
  const Vec2 borders(border.x + border.z, border.y + border.w);
  if (borders == Vec2(0)) return 1;
  // Without borders above and below, the sprite's full height is scaled to the element, even
  // beyond its own size. With them, the scale stays at 1 or less.
  const float heightLimit = borders.y > 0 ? std::min(1.0f, size.y / (borders.y - bleed))
                                          : size.y / (sprite.Size().y - bleed);
  // The bleed is subtracted because the drawn rectangle grows by it. Borders of 60 with a bleed of
  // 5 a side on a width of 40 give 40 / 50 = 0.8: the drawn width is 48, just what the borders
  // need.
  return std::min(heightLimit, size.x / (borders.x - bleed));
}

void PaintSliced(Painter& painter, const Placement& placement, const Sprite& sprite,
                 const Brush& brush) {
  const Slicing& slicing = sprite.Slices();
  const float scale = SliceScale(sprite, placement.rect.Size());
  const Rect rect{placement.rect.min - slicing.bleed * scale,
                  placement.rect.max + slicing.bleed * scale};
  const Vec4 border = slicing.border;
  const std::vector<Span> columns =
      Slice(rect.min.x, rect.max.x, {sprite.Size().x, border.x, border.z}, scale, slicing.tiled);
  const std::vector<Span> rows =
      Slice(rect.min.y, rect.max.y, {sprite.Size().y, border.w, border.y}, scale, slicing.tiled);

  const Patch patch = painter.atlas.Picture(sprite, scale * placement.detail);
  // All the quads share one snapped placement, so neighbouring pieces still meet at their edges.
  const Placement snapped = SnappedAt(placement, {rect.min.x, rect.max.y});
  const auto paint = [&](const Span& x, const Span& y) {
    painter.Quad(snapped, {{x.from, y.from}, {x.to, y.to}},
                 patch.Part({{x.spriteFrom, y.spriteFrom}, {x.spriteTo, y.spriteTo}}), brush);
  };
  // Inside a frame there is nothing to repeat, so one quad does for a whole row.
  const bool isFrame = border.y + border.w > 0;
  // Starts as the first middle column and is widened to the last border. With 4 tiles, an inner
  // row then takes 3 quads, not 6.
  Span inside = columns[1];
  inside.to = columns.back().from;
  for (const Span& row : rows) {
    if (isFrame && &row != &rows.front() && &row != &rows.back()) {
      for (const Span& column : {columns.front(), inside, columns.back()}) paint(column, row);
    } else {
      for (const Span& column : columns) paint(column, row);
    }
  }
}

void PaintWhole(Painter& painter, const Placement& placement, const Sprite& sprite,
                const Brush& brush) {
  const float bleed = sprite.Slices().bleed;
  // The sprite without its bleed fills the element. A sprite of 110 with a bleed of 5 on a width
  // of 200 has scale 2 and is drawn 220 wide.
  const Vec2 scale = placement.rect.Size() / (sprite.Size() - 2 * bleed);
  const Rect rect{placement.rect.min - bleed * scale, placement.rect.max + bleed * scale};
  painter.Quad(SnappedAt(placement, {rect.min.x, rect.max.y}), rect,
               painter.atlas.Picture(sprite, std::max(scale.x, scale.y) * placement.detail), brush);
}

Rect Fitted(const Rect& rect, const Sprite& sprite) {
  const Vec2 size = sprite.Size() - 2 * sprite.Slices().bleed;
  const Vec2 scale = rect.Size() / size;
  // The smaller scale wins, so nothing sticks out: a 100x50 sprite in 200x200 becomes 200x100.
  const Vec2 half = size * std::min(scale.x, scale.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

/// The convex pieces of the filled part of a rectangle.
std::vector<std::vector<HalfPlane>> FilledPieces(const Rect& rect, FillMethod method,
                                                 float amount) {
  // One piece without cuts, not an empty list, which would draw nothing.
  if (amount >= 1) return {{}};
  const Vec2 edge = glm::mix(rect.min, rect.max, amount);
  // A half-plane keeps the points whose dot product with the normal is at least the offset. An
  // edge at 50 gives -x >= -50, which is the part to the left of it.
  if (method == FillMethod::Horizontal) return {{{{-1, 0}, -edge.x}}};
  if (method == FillMethod::Vertical) return {{{{0, -1}, -edge.y}}};

  const auto through = [&](Vec2 normal) {
    return HalfPlane{normal, glm::dot(normal, rect.Center())};
  };
  const float angle = amount * 2 * kPi;
  // The side that the hand has already swept. At a quarter, the angle is 90 degrees and this is
  // the upper half; cut with the right half, it leaves the top right quarter.
  const HalfPlane behindHand = through({-std::cos(angle), std::sin(angle)});
  if (amount <= 0.5f) return {{through({1, 0}), behindHand}};
  // Past half a turn the shape is no longer convex, so it takes the whole right half and a second
  // piece on the left.
  return {{through({1, 0})}, {through({-1, 0}), behindHand}};
}

}  // namespace

void Image::Paint(Painter& painter, const Placement& placement) const {
  const Vec2 size = placement.rect.Size();
  // An empty rectangle can bring the slice scale to 0, and Slice would then divide by a tile
  // length of 0.
  if (fillAmount <= 0 || color.a <= 0 || size.x <= 0 || size.y <= 0) return;
  const bool sliced = IsSliced(sprite.Slices());
  Placement fitted = placement;
  // Fitting comes before cutting, so that the fill amount measures the visible picture and not the
  // empty space beside it.
  if (sprite && !sliced && preserveAspect) fitted.rect = Fitted(placement.rect, sprite);

  for (std::vector<HalfPlane>& cuts : FilledPieces(fitted.rect, fillMethod, fillAmount)) {
    const Brush brush{color, silhouette, std::move(cuts)};
    if (!sprite) {
      painter.Quad(fitted, fitted.rect, painter.atlas.Solid(), brush);
    } else if (sliced) {
      PaintSliced(painter, fitted, sprite, brush);
    } else {
      PaintWhole(painter, fitted, sprite, brush);
    }
  }
}

}  // namespace engine
