#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  /// Swings out to 1, wobbles, and ends where it began.
  Punch,
};

/// How far along its way a movement is at `t`, its share of the time from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace engine
