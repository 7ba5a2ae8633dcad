/*
 * Runs effect components on new objects in a live engine and checks the object's transform,
 * colour, text or mesh after a set time. Make hands the component to the test's set-up function
 * while the object is still being built, so the fields hold their values when it wakes. RunSeconds
 * and RunFrames then move the clock on.
 */
#include "engine/render/geometry/shapes.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game_services/effects/animate_me.h"
#include "game_services/effects/extra_spool_notify.h"
#include "game_services/effects/massage_clean.h"
#include "game_services/effects/rotate.h"
#include "game_services/effects/scale_animation.h"
#include "game_services/effects/type_effect.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

class EffectsTest : public support::EngineTest {
 protected:
  /// On a new object, set up before it wakes.
  template <class Effect>
  static Effect& Make(const std::function<void(Effect&)>& setUp) {
    // The effect type has to be named by the caller, since a lambda passed as std::function gives
    // the compiler nothing to deduce it from.
    const auto build = [&](GameObject& object) { setUp(object.Add<Effect>()); };
    return *GameObject::Create("Effect", nullptr, build).template Get<Effect>();
  }
};

TEST_F(EffectsTest, AnEntranceSlidesInEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  // The object rests at (1, 2, 0). Sideways entrances start 10 away, so left is 1 - 10 = -9, and
  // vertical ones 15 away, so top is 2 + 15 = 17.
  const std::pair<AnimationType, Vec3> starts[] = {
      {AnimationType::FromLeftPosition, {-9, 2, 0}},
      {AnimationType::FromRightPosition, {11, 2, 0}},
      {AnimationType::FromTopPosition, {1, 17, 0}},
      {AnimationType::FromBottomPosition, {1, -13, 0}}};
  for (const auto& start : starts) {
    const GameObject& object = Make<AnimateMe>([&](AnimateMe& effect) {
                                 effect.animationType = start.first;
                                 effect.Owner().SetLocalPosition({1, 2, 0});
                               }).Owner();
    // No frame has run since Make, so the object must already have been moved to its start on
    // waking; otherwise it would flash at its resting place.
    EXPECT_EQ(object.Position(), start.second);
    RunSeconds(0.3f);
    EXPECT_EQ(object.Position(), Vec3(1, 2, 0));
  }
}

TEST_F(EffectsTest, ADelayedEntranceStartsOnEitherClock) {
  // A pointer to member picks the delay flag, so one body covers both clocks with just one of the
  // flags set per pass.
  for (bool AnimateMe::* clock : {&AnimateMe::IsDelay, &AnimateMe::IsDelayOnTimeScale}) {
    GameObject& object = Make<AnimateMe>([&](AnimateMe& effect) {
                           effect.animationType = AnimationType::Scale;
                           effect.IsReverseScale = effect.*clock = true;
                         }).Owner();
    // Showing it again starts the wait again.
    RunSeconds(0.5f);
    object.SetActive(false);
    object.SetActive(true);
    // By now 1.1 s have passed since creation but 0.6 s since the object was shown again. The
    // scale still being 5 proves that the wait began anew.
    RunSeconds(0.6f);
    EXPECT_EQ(object.LocalScale(), Vec3(5));
    RunSeconds(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
  }
}

TEST_F(EffectsTest, ACancelledEntranceLeavesItsObjectWhole) {
  const GameObject& object = Make<AnimateMe>([](AnimateMe& effect) {
                               effect.animationType = AnimationType::Scale;
                               effect.IsFadeToo = true;
                               effect.Owner().Add<Image>();
                             }).Owner();
  RunSeconds(0.1f);
  EXPECT_NEAR(object.Get<Image>()->color.a, 0.05f, 0.001f);
  // Cancelling halfway must jump to the finished look, or the object would stay small and nearly
  // transparent. The checks follow with no frame in between.
  Tween::CancelAll();
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_EQ(object.Get<Image>()->color.a, 1);
}

TEST_F(EffectsTest, APulseIsASawtoothAndASpinIsClockwise) {
  GameObject& object = Make<ScaleAnimation>([](ScaleAnimation& pulse) {
                         pulse.scaleMin = 1;
                         pulse.scaleMax = pulse.speed = 2;
                       }).Owner();
  object.Add<Rotate>().rotateSpeed = 100;
  RunSeconds(0.6f);
  // From 1 at a speed of 2 the scale reaches 2 after 0.5 s, drops back to 1 and climbs to 1.2 in
  // the last 0.1 s. A wave that swung back down would read 1.8.
  EXPECT_NEAR(object.LocalScale().x, 1.2f, 0.001f);
  // 0.6 s at 100 degrees per second is 60 degrees clockwise, which reads as 360 - 60 = 300.
  EXPECT_NEAR(object.EulerAngles().z, 300, 0.01f);
}

TEST_F(EffectsTest, TheTypewriterCountsCharactersAndLosesNoneOnARestart) {
  auto& typewriter =
      Make<TypeEffect>([](TypeEffect& effect) { effect.Owner().Add<RichText>().text = "Нить"; });
  typewriter.StartShowingText();
  RunFrames();
  // The letters take two bytes each in UTF-8, so counting bytes would show one letter here or cut
  // through one.
  EXPECT_EQ(typewriter.m_text->text, "Ни");
  // The label holds just "Ни" at this point. A restart that took the label's current text as the
  // whole would lose the rest.
  typewriter.StartShowingText();
  RunSeconds(1);
  EXPECT_EQ(typewriter.m_text->text, "Нить");

  typewriter.StartRoutine(typewriter.RevelEffect());
  RunSeconds(1.2f);
  EXPECT_EQ(typewriter.m_text->maxVisibleCharacters, 4);
  // After all four letters are visible the reveal starts over from none.
  RunFrames(4);
  EXPECT_EQ(typewriter.m_text->maxVisibleCharacters, 0);
}

TEST_F(EffectsTest, TheHintHandShowsForFiveSecondsAfterEachCountdown) {
  const auto& hint = Make<ExtraSpoolNotify>([](ExtraSpoolNotify& effect) {
    effect.Hand = effect.Owner().AddChild("Hand");
    effect.timeForExtraSpool = 2;
  });
  std::string shown;
  // Samples are taken at half seconds, away from the moments of change. The hand is hidden for 2
  // s, shown from 2 to 7, hidden again until 9 and then shown, which gives two dots, five marks,
  // two dots and a mark.
  RunSeconds(0.5f);
  for (int second = 0; second < 10; ++second, RunSeconds(1)) {
    shown += hint.Hand->ActiveSelf() ? '#' : '.';
  }
  EXPECT_EQ(shown, "..#####..#");
}

TEST_F(EffectsTest, TheBrushCleansWhatItTouchesInEverySecondFrame) {
  const auto dirty = shapes::Quad({2, 2}).Paint(kBlack).Build();
  const auto& cleaner = Make<MassageClean>([&](MassageClean& effect) {
    effect.MeshF = AddMesh(effect.Owner(), dirty);
    // The quad's corners lie 1 from its centre, so a unit box at (1, 1, 0) touches a single
    // corner.
    effect.brush =
        AddMesh(effect.Owner().AddChild("Brush", {1, 1, 0}), shapes::Box(Vec3(1)).Build());
  });
  RunFrames(29);
  for (const Vertex& vertex : cleaner.MeshF->GetMesh()->Vertices()) {
    EXPECT_NEAR(vertex.color.g, vertex.position == Vec3(1, 1, 0) ? 0.5f : 0, 0.001f);
  }
  // The mesh passed in may be shared with other objects, so the cleaning has to colour a copy and
  // leave this one black.
  for (const Vertex& vertex : dirty->Vertices()) EXPECT_EQ(vertex.color, kBlack);
}

}  // namespace
}  // namespace game
