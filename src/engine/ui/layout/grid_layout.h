#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// Keeps its object's active children in rows, from the top down and centred from side to side.
/// One column makes a stack; as many columns as children make a row.
class GridLayout : public Component {
 public:
  int columns = 1;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// Above the first row and below the last.
  float padding = 0;
  /// Makes its own rectangle as tall as its rows, as a scrolling list's content needs.
  bool fitsHeight = false;

  /// Places the children now. It also does so at the end of every frame.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};

}  // namespace engine
