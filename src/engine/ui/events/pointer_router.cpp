/*
 * Follows each finger from press to release and calls the handlers of the objects it touches. A
 * press picks its targets once, is kept by finger id between frames, and measures its travel from
 * the place where it began. A TouchMap is built for the press and again for a possible click,
 * since the layout can change in between.
 */
#include "engine/ui/events/pointer_router.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

/// How far a finger moves, in reference pixels, before that is a drag.
constexpr float kDragThreshold = 10;
/// Where nothing can be dragged, a tap may be sloppier than that.
constexpr float kTapSlop = 30;

template <class Handler>
Handler* AsLive(Component& component) {
  // The handler interfaces do not derive from Component, so only a cast at run time can find them.
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class... Handlers>
bool Handles(const GameObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return (AsLive<Handlers>(*component) || ...);
  });
}

/// The object itself or its nearest parent that has one of the handlers.
template <class... Handlers>
GameObject* Bubble(GameObject* object) {
  while (object && !Handles<Handlers...>(*object)) object = object->Parent();
  return object;
}

template <class Handler>
void Send(const Handle<GameObject>& target, void (Handler::*method)(const PointerEventData&),
          const PointerEventData& data) {
  // A handler may add components, or destroy the object.
  for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
    if (Handler* handler = AsLive<Handler>(*target->Components()[i])) {
      Guarded([&] { (handler->*method)(data); });
    }
  }
}

bool IsTouchable(const GameObject& object) {
  const Graphic* graphic = object.Get<Graphic>();
  // Either is enough: a graphic that lets touches through does not stop a handler on the same
  // object from making it touchable.
  return (graphic && graphic->Enabled() && graphic->raycastTarget) ||
         Handles<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(
             object);
}

bool TakesInput(const GameObject& element) {
  const Canvas* canvas = element.GetInParent<Canvas>();
  return canvas && (canvas->ignoresEventSystem || EventSystem::AcceptsInput());
}

/// One finger, from its press to its release.
class Press {
 public:
  explicit Press(const Touch& touch)
      : data_{.pointerId = touch.fingerId,
              .position = touch.position,
              .pressPosition = touch.position} {
    GameObject* element = TouchMap().ElementAt(touch.position);
    // The three targets may differ. For a button in a draggable list, the button is pressed and
    // clicked while the list is dragged.
    pressed_ = Bubble<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(element);
    clicked_ = Bubble<IPointerClickHandler>(element);
    dragged_ = Bubble<IDragHandler>(element);
    Send(pressed_, &IPointerDownHandler::OnPointerDown, data_);
  }

  void Move(const Touch& touch) {
    data_.delta = touch.position - data_.position;
    data_.position = touch.position;
    // The position is already stored here, so movement made while input is refused is dropped, not
    // delivered later as one large delta.
    if (data_.delta == Vec2(0) || (dragged_ && !TakesInput(*dragged_))) return;
    // The division turns screen pixels into reference pixels. At a screen scale of 2, a drag
    // starts after 20 screen pixels.
    const float travel = glm::distance(data_.position, data_.pressPosition) / Canvas::ScreenScale();
    // With nothing to drag, this still runs past the tap slop, but then it only cancels the click.
    if (!data_.dragging && travel >= (dragged_ ? kDragThreshold : kTapSlop)) BeginDrag();
    if (data_.dragging) Send(dragged_, &IDragHandler::OnDrag, data_);
  }

  void Release() {
    Send(pressed_, &IPointerUpHandler::OnPointerUp, data_);
    // The map is made after the up handlers have run, so it sees what they moved or removed. It
    // yields null while input is refused, which drops the click.
    if (clicked_ && clicked_.Get() == TouchMap().ClickTargetAt(data_.position)) {
      Send(clicked_, &IPointerClickHandler::OnPointerClick, data_);
    }
    if (data_.dragging) Send(dragged_, &IEndDragHandler::OnEndDrag, data_);
  }

 private:
  void BeginDrag() {
    data_.dragging = true;
    if (clicked_ != dragged_) clicked_ = nullptr;
    if (dragged_ && pressed_ != dragged_) {
      // Emptying pressed_ first keeps Release from sending the same object a second OnPointerUp.
      Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, data_);
    }
    Send(dragged_, &IBeginDragHandler::OnBeginDrag, data_);
  }

  PointerEventData data_;
  Handle<GameObject> pressed_;
  Handle<GameObject> clicked_;
  Handle<GameObject> dragged_;
};

struct Presses {
  std::map<int, Press> byFinger;
};

}  // namespace

void PointerRouter::RouteTouches() {
  std::map<int, Press>& presses = AppState<Presses>().byFinger;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) presses.insert_or_assign(touch.fingerId, Press(touch));
    const auto press = presses.find(touch.fingerId);
    if (press == presses.end()) continue;
    // Moving before releasing lets the last movement of an ending touch still count as a drag and
    // cancel the click.
    press->second.Move(touch);
    // The press leaves the map before its last handlers run, and lives until Release returns.
    if (touch.phase == TouchPhase::Ended) presses.extract(press).mapped().Release();
  }
}

TouchMap::TouchMap() {
  for (const Canvas* canvas : Canvas::All()) {
    VisitElements(*canvas, [this](GameObject& object, const Placement& placement) {
      elements_.emplace_back(&object, placement);
    });
  }
}

GameObject* TouchMap::ElementAt(Vec2 point) const {
  // The elements were added in drawing order, so going backwards finds the topmost first. That one
  // decides alone: if it takes no input, the touch does not fall through to what lies beneath.
  for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
    const auto& [object, placement] = *element;
    if (placement.Contains(point) && IsTouchable(*object))
      return TakesInput(*object) ? object : nullptr;
  }
  return nullptr;
}

GameObject* TouchMap::ClickTargetAt(Vec2 point) const {
  return Bubble<IPointerClickHandler>(ElementAt(point));
}

}  // namespace engine
