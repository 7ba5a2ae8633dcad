#pragma once

#include "engine/core/event.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game_services/common/generic_singleton_class.h"

namespace game {

/// The invisible element behind all screens: what no screen takes, it publishes to the game.
class TouchScript : public Generic::GenericSingletonClass<TouchScript>,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler {
 public:
  using TouchEvent = engine::Event<>;
  using TouchEventWithEventData = engine::Event<const engine::PointerEventData&>;
  using TouchEventForZoom = engine::Event<float>;

  struct GetCardinalDirections {
    static constexpr engine::Vec2 Up{0, 1};
    static constexpr engine::Vec2 Down{0, -1};
    static constexpr engine::Vec2 Right{1, 0};
    static constexpr engine::Vec2 Left{-1, 0};
    static constexpr engine::Vec2 UpRight{1, 1};
    static constexpr engine::Vec2 UpLeft{-1, 1};
    static constexpr engine::Vec2 DownRight{1, -1};
    static constexpr engine::Vec2 DownLeft{-1, -1};
  };

  TouchEvent OnClick, OnMouseDown, OnMouseUp;
  /// Raised at every movement of a drag, not only the first. The end of a drag is never raised.
  TouchEvent OnDragStart, OnDragEnd;
  /// Raised at every movement of a drag that runs close to that direction.
  TouchEvent OnLeftSwipe, OnRightSwipe, OnUpSwipe, OnDownSwipe;
  TouchEventWithEventData OnClick_eventData, OnMouseDown_eventData, OnMouseUp_eventData,
      OnDragStart_eventData, OnDragEnd_eventData;
  TouchEventForZoom OnZoom;

  /// Logs every callback.
  bool debugEnable = false;

  void UpSwipe() { OnUpSwipe.Raise(); }
  void DownSwipe() { OnDownSwipe.Raise(); }
  void LeftSwipe() { OnLeftSwipe.Raise(); }
  void RightSwipe() { OnRightSwipe.Raise(); }
  void ZoomDetected(float value) { OnZoom.Raise(value); }

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;

 private:
  void DetectSwipe(engine::Vec2 position);
  void Trace(const char* callback) const;

  engine::Vec2 _firstPressPos{0};
  engine::Vec2 _secondPressPos{0};
  engine::Vec2 _currentSwipe{0};
};

}  // namespace game
