#include "game_services/display/hud_fps.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/graphics/text.h"

namespace game {

using namespace engine;

void HUDFPS::OnUpdate() {
  const float frameTime = Time::UnscaledDelta();
  if (frameTime <= 0) return;
  timeleft_ -= frameTime;
  accum_ += Time::Scale() / frameTime;
  ++frames_;
  if (timeleft_ <= Time::kTolerance) {
    fps = accum_ / frames_;
    text = fmt::format("{:.2f} FPS", fps);
    timeleft_ = updateInterval;
    accum_ = 0;
    frames_ = 0;
  }
  if (textViw) textViw->text = text;
}

}  // namespace game
