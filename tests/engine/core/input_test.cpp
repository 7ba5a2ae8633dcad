/*
 * Queues two complete touches before a frame runs and checks that later frames play them back one
 * phase at a time.
 */
#include "engine/core/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = support::EngineTest;

TEST_F(InputTest, TouchesShorterThanAFrameAreAllSeen) {
  for (const float x : {10.0f, 20.0f}) {
    Input::PlaceFinger(0, {x, 0});
    Input::LiftFinger(0);
  }
  // Four frames show began and ended at 10, then began and ended at 20. The fifth has no touch
  // left.
  for (const float x : {10.0f, 20.0f}) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      RunFrames();
      ASSERT_EQ(Input::TouchCount(), 1);
      EXPECT_EQ(Input::Touches()[0].phase, phase);
      EXPECT_EQ(Input::PointerPosition().x, x);
    }
  }
  RunFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
