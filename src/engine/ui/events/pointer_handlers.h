#pragma once

#include "engine/core/math.h"

// A component that implements one of these makes its object's rectangle touchable. A touch goes to
// the topmost touchable element under it, or to the nearest parent of that with a fitting handler.
namespace engine {

/// Positions are pixels from the bottom left of the screen.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};
  /// The movement since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Told when a press on its object ends, wherever that is, or when a parent's drag takes it over.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Told after the release, when that is over the same object. A drag cancels the click, unless the
/// object handles the drag itself.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// Told in every frame in which the finger moves, once it has left the place of the press.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

/// Told just before the first OnDrag of its object.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
