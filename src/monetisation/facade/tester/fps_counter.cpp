#include "monetisation/facade/tester/fps_counter.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/overlay/immediate_gui.h"

namespace Tenvora::Brevio {

using namespace engine;

namespace {

constexpr float kExpSmoothingFactor = 0.9f;
/// In seconds.
constexpr float kRefreshFrequency = 0.4f;
constexpr Vec2 kPosition{0.8f, 0.9f};
constexpr Vec2 kSize{0.2f, 0.1f};

}  // namespace

void FPSCounter::OnUpdate() {
  // A frame that took no time would leave the average infinite for good.
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    averageFps_ = kExpSmoothingFactor * averageFps_ + (1 - kExpSmoothingFactor) / seconds;
  }
  if (timeSinceUpdate_ < kRefreshFrequency) {
    timeSinceUpdate_ += Time::Delta();
  } else {
    fps = static_cast<int>(std::lrint(averageFps_));
    timeSinceUpdate_ = 0;
  }
  ImmediateGui::Button(ImmediateGui::ScreenFraction(kPosition, kSize), std::to_string(fps));
}

}  // namespace Tenvora::Brevio
