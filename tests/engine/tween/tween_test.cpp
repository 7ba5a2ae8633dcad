/*
 * Tests tweens against the clock, then the easing curves and Bezier paths by themselves. Tweens
 * are started, frames are run for a set time, and the values or calls they produced are compared.
 * Owners and time scale are varied to show when a tween stops early or ignores a pause.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TweenTest = support::EngineTest;

TEST_F(TweenTest, StartsFromWhereItsTargetIsWhenTheDelayEnds) {
  GameObject& object = GameObject::Create("object");
  int completed = 0;
  Tween::Move(object, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
  RunSeconds(0.4f);
  object.SetPosition({2, 0, 0});
  RunSeconds(0.6f);
  // Half a second into the move from 2 to 10. A start read before the delay would give 5.
  EXPECT_NEAR(object.Position().x, 6, 1e-4);
  RunFrames(14);
  EXPECT_EQ(completed, 0);
  RunFrames();
  EXPECT_EQ(object.Position().x, 10);
  RunSeconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsAndUnscaledTime) {
  const Lifetime owner;
  float clamped = 0, swung = 0, unscaled = 0;
  Tween::Value(owner, 0.0f, 1.0f, 1, [&](float v) { clamped = v; }).SetLoop(Loop::Clamp);
  Tween::Value(owner, 0.0f, 1.0f, 1, [&](float v) { swung = v; }).SetLoop(Loop::PingPong);
  Tween::Value(owner, 0.0f, 4.0f, 4, [&](float v) { unscaled = v; }).IgnoreTimeScale();
  RunSeconds(1.2f);
  Time::SetScale(0);
  // Scaled time stands still here, so only the third tween moves on, from 1.2 to 2.2.
  RunSeconds(1);
  EXPECT_NEAR(clamped, 0.2, 1e-4);
  EXPECT_NEAR(swung, 0.8, 1e-4);
  EXPECT_NEAR(unscaled, 2.2, 1e-4);
}

TEST_F(TweenTest, ACancelledTweenSaysSoOnceAndNeverCompletes) {
  const Lifetime owner;
  Lifetime brief;
  std::string calls;
  const auto start = [&](const Lifetime& whose, char name) {
    return Tween::DelayedCall(whose, 1, [&] { calls += '!'; })
        .OnCancel([&, name] { calls += name; })
        .Id();
  };
  const TweenId first = start(owner, 'a');
  start(brief, 'b');
  // Comes due in the same frame as "c" but was created first, so it cancels "c" just before its
  // call.
  Tween::DelayedCall(owner, 1, Tween::CancelAll);
  start(owner, 'c');

  Tween::Cancel(first);
  EXPECT_FALSE(Tween::IsRunning(first));
  brief.EndLifetime();
  RunSeconds(2);
  EXPECT_EQ(calls, "abc");
}

TEST(Ease, EveryCurveRunsFromItsStartToItsEndWithoutAJump) {
  // Relies on Punch being the last curve. It is also the one that returns to 0.
  for (int index = 0; index <= static_cast<int>(Ease::Punch); ++index) {
    const auto ease = static_cast<Ease>(index);
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << index;
    EXPECT_NEAR(Eased(ease, 1), ease == Ease::Punch ? 0 : 1, 1e-6) << index;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02) << index;
    }
  }
}

TEST(BezierPath, IsWalkedByLengthHoweverItsControlPointsBunch) {
  // Two cubic pieces of four points, 1 and 3 long. An eighth of the total is 0.5 along x, where
  // the bunched points would otherwise give about 0.016.
  const BezierPath path(
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0}});
  EXPECT_NEAR(path.Length(), 4, 1e-4);
  EXPECT_NEAR(path.PointAt(0.125f).x, 0.5, 0.01);
  EXPECT_NEAR(path.PointAt(0.5f).y, 1, 0.01);
  EXPECT_EQ(path.PointAt(2), Vec3(1, 3, 0));
  // Five points don't divide into pieces of four.
  EXPECT_THROW(BezierPath(std::vector<Vec3>(5)), std::invalid_argument);
}

}  // namespace
}  // namespace engine
