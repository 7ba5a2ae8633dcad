/*
 * Turns a colour's stitch count into a pace, with fallbacks that keep both divisors positive.
 */
#include "gameplay/stitching/sewing_pace.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kDefaultSeconds = 3;
constexpr float kDefaultFps = 30;

}  // namespace

float SewingSeconds(float setting) { return setting > 0 ? setting : kDefaultSeconds; }

float StitchesPerFrame(float stitches, float setting, float fps) {
  // 180 stitches in 3 seconds at 30 fps make 2 a frame.
  return std::max(stitches / SewingSeconds(setting) / (fps > 0 ? fps : kDefaultFps), 1.0f);
}

}  // namespace game
