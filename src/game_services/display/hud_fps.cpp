/*
 * Averages time scale over real frame time, and publishes the mean once per interval.
 */
#include "game_services/display/hud_fps.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/graphics/text.h"

namespace game {

using namespace engine;

void HUDFPS::OnUpdate() {
  const float frameTime = Time::UnscaledDelta();
  if (frameTime <= 0) return;
  timeleft -= frameTime;
  // At half speed, a frame of 0.02 seconds adds 0.5 / 0.02 = 25.
  accum += Time::Scale() / frameTime;
  ++frames;
  if (timeleft <= Time::kTolerance) {
    fps = accum / frames;
    text = fmt::format("{:.2f} FPS", fps);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
  if (textViw) textViw->text = text;
}

}  // namespace game
