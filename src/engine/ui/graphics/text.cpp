#include "engine/ui/graphics/text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/type/unicode.h"

namespace engine {
namespace {

/// From the top of a line's em to its baseline: capitals and ideographs then sit in the middle.
constexpr float kBaseline = 0.87f;
/// Sizes round down unless they are this close to the next pixel, so that lines keep to their box.
constexpr float kRoundUpWithin = 0.25f;
constexpr Vec2 kTextMeshRoom{2000};

/// One pass over all the lines: the shadow, the outline or the letters themselves.
struct Layer {
  Color color;
  float outlineWidth;
  Vec2 offset;
};

void PaintLayer(Painter& painter, const Placement& placement, const Text& text,
                const Layer& layer) {
  const Rect& box = placement.rect;
  const TextLayout& layout = text.LayoutIn(box.Size());
  const int pixels =
      std::max(1, static_cast<int>(layout.fontSize * placement.detail + kRoundUpWithin));
  const float em = pixels / placement.detail;
  const float top = box.max.y - (box.Size().y - layout.Size().y) * (1 - text.alignment.y);

  float baseline = top - kBaseline * layout.fontSize;
  for (const TextLine& line : layout.lines) {
    const std::size_t shown = std::max(0, text.maxVisibleCharacters - line.start);
    const Lettering& lettering =
        painter.atlas.Line(std::u32string_view(line.characters).substr(0, shown), pixels,
                           layer.outlineWidth * placement.detail);
    const float left = box.min.x + (box.Size().x - line.width * em) * text.alignment.x;
    const Vec2 pen = Vec2(left, baseline) + layer.offset;
    const Rect rect{pen + lettering.extent.min / placement.detail,
                    pen + lettering.extent.max / placement.detail};
    painter.Quad(SnappedAt(placement, pen), rect, lettering.patch, {layer.color});
    baseline -= kLineHeight * layout.fontSize;
  }
}

}  // namespace

int Text::CharacterCount() const { return static_cast<int>(ToUtf32(text).size()); }

const TextLayout& Text::LayoutIn(Vec2 box) const {
  LayoutInputs inputs{text, box, fontSize, minFontSize, wrap};
  if (laidOutFor_ != inputs) {
    layout_ = FitText(ToUtf32(text), box, fontSize, minFontSize > 0 ? minFontSize : fontSize, wrap);
    laidOutFor_ = std::move(inputs);
  }
  return layout_;
}

void Text::Paint(Painter& painter, const Placement& placement) const {
  const auto faded = [&](Color backing) { return backing.WithAlpha(backing.a * color.a); };
  if (shadowOffset != Vec2(0)) {
    PaintLayer(painter, placement, *this, {faded(shadowColor), outlineWidth, shadowOffset});
  }
  if (outlineWidth > 0) {
    PaintLayer(painter, placement, *this, {faded(outlineColor), outlineWidth, Vec2(0)});
  }
  PaintLayer(painter, placement, *this, {color, 0, Vec2(0)});
}

void TextMesh::OnWake() {
  wrap = false;
  if (!Owner().Get<Canvas>()) Canvas::AddToWorld(Owner(), kTextMeshRoom, characterSize);
}

}  // namespace engine
