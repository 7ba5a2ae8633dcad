/*
 * Maps a share of the time to a share of the movement. Eased picks the curve; Out and InOut build
 * the other forms from one that starts slowly.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Dips below 0 first: at 0.5 it is about -0.09.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Runs the curve backwards and upside down: Quad at 0.5 gives 0.75 instead of 0.25.
float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
  struct Hop {
    float end, middle, halfLength;
  };
  constexpr Hop kHops[] = {
      {1, 0, 1}, {2, 1.5f, 0.5f}, {2.5f, 2.25f, 0.25f}, {2.75f, 2.625f, 0.125f}};
  const float x = t * 2.75f;
  for (const Hop& hop : kHops) {
    // The hops meet at 1, and the second one dips to 1 - 0.25 = 0.75 at its middle, 1.5.
    if (x < hop.end) return 1 + Quad(x - hop.middle) - Quad(hop.halfLength);
  }
  return 1;
}

float Punch(float t) {
  // Three half swings that die away, scaled so that the first reaches 1.
  constexpr float kFirstPeak = 0.716f;
  // Exactly 0 at the end, so nothing of the swing is left over.
  return t >= 1 ? 0 : std::sin(3 * kPi * t) * Quad(1 - t) / kFirstPeak;
}

}  // namespace

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Punch:
      return Punch(t);
  }
  return t;
}

}  // namespace engine
