#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

/// Makes its object's rectangle a button. It shows being pressed or unusable through the
/// rectangle's tint.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Event<> onClick;

  /// One that is not interactable still stops touches, but does nothing with them.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEventData&) override { ShowState(true); }
  void OnPointerUp(const PointerEventData&) override { ShowState(false); }
  void OnPointerClick(const PointerEventData&) override;

 protected:
  void OnDisable() override { ShowState(false); }

 private:
  void ShowState(bool pressed);

  bool interactable_ = true;
};

}  // namespace engine
