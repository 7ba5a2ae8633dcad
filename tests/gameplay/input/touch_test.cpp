/*
 * Places fingers on a simulated screen and checks the events, zoom and camera movement that
 * follow. Each Place call sets the whole touch state and then runs frames, so a gesture is a
 * sequence of such calls. Every test starts with no finger down and a field of view of 20.
 */
#include "engine/core/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "gameplay/input/drag_camera_2d.h"
#include "gameplay/input/pan_zoom.h"
#include "gameplay/input/touch_script.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

class TouchTest : public support::EngineTest {
 protected:
  TouchTest() {
    GameObject::Create("EventSystem").Add<EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    Canvas::AddToScreen(canvas);
    touch = AddElement(canvas, "Touch").Add<TouchScript>();
    camera = GameObject::Create("Camera").Add<Camera>();
    camera->fieldOfView = 20;
  }

  void Place(const std::vector<Vec2>& fingers) {
    // Of the two fingers, those not in the list are lifted, so an empty list ends a gesture.
    for (int id = 0; id < 2; ++id) {
      id < std::ssize(fingers) ? Input::PlaceFinger(id, fingers[id]) : Input::LiftFinger(id);
    }
    RunFrames();
  }

  Handle<TouchScript> touch;
  Handle<Camera> camera;
};

TEST_F(TouchTest, APressAndItsMovementsBecomeEvents) {
  std::string events;
  const std::pair<Event<>*, char> named[] = {
      {&touch->OnMouseDown, '['}, {&touch->OnMouseUp, ']'},   {&touch->OnClick, '!'},
      {&touch->OnDragStart, '.'}, {&touch->OnLeftSwipe, 'L'}, {&touch->OnRightSwipe, 'R'},
      {&touch->OnUpSwipe, 'U'},   {&touch->OnDownSwipe, 'D'}};
  for (const auto& [event, name] : named) event->Add(*touch, [&events, name] { events += name; });

  Place({{100, 100}});
  Place({});
  // A release without movement counts as a click, reported after the button-up event.
  EXPECT_EQ(std::exchange(events, ""), "[]!");

  // The drag begins at the second point; the fourth step is diagonal.
  for (const Vec2 point :
       {Vec2(100, 100), {150, 100}, {160, 102}, {160, 120}, {170, 130}, {150, 130}, {152, 110}}) {
    Place({point});
  }
  // The second point gives a lone dot as the drag starts. Every later step adds a dot, followed by
  // its swipe: right, up, none for the diagonal, left, down.
  EXPECT_EQ(events, "[..R.U..L.D");
}

TEST_F(TouchTest, PinchingZoomsWithinLimits) {
  camera->Owner().Add<PanZoom>()._cam = camera;
  Place({{200, 400}, {300, 400}});
  Place({{150, 400}, {350, 400}});
  // The fingers go from 100 to 200 apart, and 100 more units of spread take 1 off the field of
  // view.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 19);
  Place({{0, 0}, {540, 960}});
  // The spread grows by about 900 more, which would bring the view near 10, but it stops at 15.
  EXPECT_EQ(camera->fieldOfView, 15);
}

TEST_F(TouchTest, DraggingPansBeyondADeadZoneAndWithinLimitsThatFollowTheZoom) {
  auto& rig = camera->Owner().Add<DragCamera2D>();
  rig.dragSpeed = -6;
  rig.min_xLimit_AtMinFOV = -3;
  Place({{100, 400}});
  Place({{118, 400}});
  // 18 units of movement are still inside the dead zone.
  EXPECT_EQ(rig.Owner().Position().x, 0);
  for (float x = 120; x < 500; x += 5) Place({{x, 400}});
  // The limit of -3 belongs to the smallest field of view. At 20 the camera is stopped earlier, at
  // -2.
  EXPECT_NEAR(rig.Owner().Position().x, -2, 0.01);

  Place({});
  bool arrived = false;
  // The requested x of -100 is far outside, so the camera ends at the same limit of -2 and still
  // reports its arrival.
  rig.MoveCameraForCenter({-100, 5, 1}, [&] { arrived = true; }, 0.5f, false, true);
  RunSeconds(0.5f);
  EXPECT_TRUE(arrived);
  EXPECT_LT(glm::distance(rig.Owner().Position(), Vec3(-2, 0, 11)), 1e-4f);
}

}  // namespace
}  // namespace game
