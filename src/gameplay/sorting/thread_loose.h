#pragma once

#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/scene/game_object.h"

namespace game {

/// The thread that flies between two spools during one step of a move.
class ThreadLoose : public engine::Component {
 public:
  engine::Handle<engine::GameObject> startPos;
  engine::Handle<engine::GameObject> endPos;
  /// Its first blend shape bends the thread.
  engine::Handle<engine::BlendShapeRenderer> _mat;
  /// Where the ends set out and land. They go straight, through whatever stands between; the
  /// strand is drawn along a way that bends clear of it.
  struct Way {
    engine::Vec3 from{0};
    engine::Vec3 to{0};
  } way;

  /// One end leaps across, the other follows, and the object destroys itself.
  void Fly(engine::Vec3 from, engine::Vec3 to, engine::Color color);
};

}  // namespace game
