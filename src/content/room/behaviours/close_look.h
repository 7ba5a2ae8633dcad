#pragma once

#include "gameplay/input/drag_camera_2d.h"
#include "gameplay/input/pan_zoom.h"
#include "gameplay/room/room_manager.h"

namespace content {

/// Lets a pinch look closer at the room whenever swipes may turn it. From close up, a drag up or
/// down slides the view over the floor; sideways is left to the turning. Its object carries the
/// camera's rig, so that stories move the rig as if it weren't there.
class CloseLook : public engine::Component {
 public:
  /// Takes the present view of the room's camera as the widest.
  static void AddTo(engine::GameObject& carrier, game::RoomManager& room);

 private:
  void OnLateUpdate() override;

  engine::Handle<game::RoomManager> room_;
  engine::Handle<game::PanZoom> pinch_;
  engine::Handle<game::DragCamera2D> drag_;
};

}  // namespace content
