#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// A window on taller content, which is dragged up and down and glides on when let go.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  /// Makes the object a clipping view with an empty child, "Content". Give that a GridLayout that
  /// fits its height, or a size.
  static ScrollView& AddTo(GameObject& object);

  GameObject& Content() const;

  /// How far it is scrolled from the top, in reference pixels.
  float Offset() const;
  /// Stops, and scrolls as near to `offset` as the content allows.
  void SetOffset(float offset);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override { finger_.reset(); }

 private:
  void MoveTo(float offset);

  Handle<RectTransform> content_;
  std::optional<int> finger_;
  float draggedThisFrame_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
