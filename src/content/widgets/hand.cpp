/*
 * Acts out a gesture in a loop by posing a glove and a ripple from one clock. HandMotion wraps its
 * age at the length of a cycle, and Pose derives everything from that age, so no other state can
 * drift. A cycle is a stroke down, the press, a stroke up and a rest. AddHand builds the pieces in
 * the parent's own layout; AddWorldHand wraps the same hand in a world canvas.
 */
#include "content/widgets/hand.h"

#include <cmath>

#include "content/widgets/surfaces.h"
#include "engine/core/time.h"
#include "engine/ui/layout/canvas.h"

namespace content {

using namespace engine;

namespace {

constexpr Vec2 kHandSize{80, 102};
constexpr Vec2 kFingertip{0.39f, 0.95f};
constexpr float kLean = 22;
constexpr Vec2 kLift{12, -20};
constexpr float kLiftedScale = 1.12f;
constexpr float kStrokeSeconds = 0.3f;
constexpr float kRestSeconds = 0.15f;
constexpr float kRippleSeconds = 0.55f;
constexpr float kRippleSize = 84;

struct Timing {
  float pressSeconds;
  /// How far the finger slides sideways while it is down.
  float slide;
};
// Indexed by the value of Gesture, so the order must match Tap, Hold, Swipe.
constexpr Timing kTimings[] = {{0.15f, 0}, {1.2f, 0}, {0.8f, 170}};

/// Runs on its own clock and not on tweens, which restarting a level cancels wholesale.
class HandMotion : public Component {
 public:
  Timing timing;
  Handle<GameObject> glove;
  Handle<Image> ripple;

 protected:
  void OnEnable() override {
    age_ = 0;
    Pose();
  }
  void OnUpdate() override {
    // A tap cycle lasts 0.3 + 0.15 + 0.3 + 0.15 = 0.9 s, a hold 1.95 s and a swipe 1.55 s.
    age_ = std::fmod(age_ + Time::Delta(), 2 * kStrokeSeconds + timing.pressSeconds + kRestSeconds);
    Pose();
  }

 private:
  void Pose() {
    const float pressed = age_ - kStrokeSeconds;
    const float released = pressed - timing.pressSeconds;
    const float down = glm::smoothstep(0.0f, kStrokeSeconds, age_) -
                       glm::smoothstep(0.0f, kStrokeSeconds, released);
    // The way back takes the stroke and the rest together, so the hand is at its starting side
    // again just when the age wraps. A swipe runs from -85 to 85.
    const float slid = glm::smoothstep(0.0f, timing.pressSeconds, pressed) -
                       glm::smoothstep(0.0f, kStrokeSeconds + kRestSeconds, released);
    const Vec2 spot((slid - 0.5f) * timing.slide, 0);
    glove->SetLocalPosition(Vec3(spot + kLift * (1 - down), 0));
    glove->SetLocalScale(std::lerp(kLiftedScale, 1.0f, down));

    // A short press still gets one whole ring: a tap is released after 0.15 s, but its ring runs
    // to 0.55 s. A longer press repeats rings until release. Otherwise spread is 1, which makes
    // the ripple clear.
    const bool isRippling = pressed > 0 && (released < 0 || pressed < kRippleSeconds);
    const float spread = isRippling ? glm::fract(pressed / kRippleSeconds) : 1;
    ripple->Owner().SetLocalPosition(Vec3(spot, 0));
    ripple->Owner().SetLocalScale(std::lerp(0.3f, 1.0f, spread));
    ripple->color.a = 1 - spread * spread;
  }

  float age_ = 0;
};

}  // namespace

GameObject& AddHand(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                    Gesture gesture) {
  return GameObject::Create(std::move(name), &parent, [&](GameObject& hand) {
    RectTransform::Of(hand).SetArea(Area::At(anchor, position, Vec2(0)));
    HandMotion& motion = hand.Add<HandMotion>();
    // Pose reads the timing and dereferences both handles, so all three must be set before the
    // motion is enabled.
    motion.timing = kTimings[static_cast<int>(gesture)];
    motion.ripple =
        AddImage(hand, "Ripple", Area::Centered({0, 0}, Vec2(kRippleSize)), "ui/ripple");
    motion.glove =
        AddImage(hand, "Glove", {.pivot = kFingertip, .sizeDelta = kHandSize}, "ui/hand").Owner();
    motion.glove->SetLocalEulerAngles({0, 0, kLean});
  });
}

GameObject& AddWorldHand(GameObject& parent, std::string name, Vec3 position, float worldHeight,
                         Gesture gesture) {
  // The scale makes the glove's 102 pixels span worldHeight: a height of 2.04 gives 0.02 per
  // pixel.
  GameObject& canvas = parent.AddChild(std::move(name), position);
  // Above the labels and buttons in the world, which it may be pointing at.
  Canvas::AddToWorld(canvas, kHandSize, worldHeight / kHandSize.y).sortOrder += 1;
  AddHand(canvas, "Hand", anchor::kCenter, {0, 0}, gesture);
  return canvas;
}

}  // namespace content
