/*
 * Places the active, living children by index in rows hung from the parent's top edge, and leaves
 * any that already fit untouched, since this runs again and again.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

namespace engine {

void GridLayout::Arrange() {
  std::vector<GameObject*> cells;
  for (const auto& child : Owner().Children()) {
    if (child->ActiveSelf() && child->IsAlive()) cells.push_back(child.get());
  }
  const int count = static_cast<int>(cells.size());
  const Vec2 step = cellSize + spacing;
  // Centres the widest row on x = 0: five children in 3 columns with a step of 110 start at -(3 -
  // 1) * 110 / 2 = -110. A short last row keeps the same columns, so it isn't centred.
  const float firstX = -(std::min(columns, count) - 1) * step.x / 2;
  for (int i = 0; i < count; ++i) {
    const Vec2 position(firstX + i % columns * step.x,
                        -padding - cellSize.y / 2 - i / columns * step.y);
    RectTransform& rect = RectTransform::Of(*cells[i]);
    if (rect.AnchoredPosition() == position && rect.Size() == cellSize) continue;
    rect.SetArea(Area::At(anchor::kTop, position, cellSize));
  }

  if (!fitsHeight) return;
  // Rounds up, so five children in 3 columns give (5 + 2) / 3 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const float height = std::max(0.0f, rows * step.y - spacing.y) + 2 * padding;
  RectTransform& own = RectTransform::Of(Owner());
  if (own.Size().y != height) own.SetSize({own.Size().x, height});
}

}  // namespace engine
