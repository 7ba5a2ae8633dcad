#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace game {

/// An unseen rectangle that tells when it is pressed and released.
class Hotspot : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
 public:
  engine::Event<> onPress;
  engine::Event<> onRelease;

  void OnPointerDown(const engine::PointerEventData&) override { onPress.Raise(); }
  void OnPointerUp(const engine::PointerEventData&) override { onRelease.Raise(); }
};

}  // namespace game
