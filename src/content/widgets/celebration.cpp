/*
 * Builds result-screen ornaments as children of a parent; confetti and coins are posed by a Burst
 * on their holder. Each piece is a closure that takes its random values once, when built, and then
 * computes its pose from the age alone, so showing the holder again replays the same burst. Burst
 * sets the age to zero on enabling and advances it on each update. The rays have no Burst and turn
 * through Spin.
 */
#include "content/widgets/celebration.h"

#include <cmath>
#include <functional>
#include <vector>

#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace content {

using namespace engine;

namespace {

constexpr float kRayTurnSpeed = 18;

constexpr int kConfettiCount = 56;
constexpr float kConfettiSeconds = 3;
constexpr float kConfettiFadeSeconds = 0.6f;
constexpr float kAirDrag = 2.6f;
constexpr float kFallSpeed = 190;

constexpr int kCoinCount = 12;
constexpr float kCoinSeconds = 0.53f;
constexpr float kCoinInterval = 0.02f;
constexpr float kCoinScatter = 190;

/// Poses each of its pieces as a function of the time since it was shown.
class Burst : public Component {
 public:
  std::vector<std::function<void(float age)>> pieces;

 protected:
  void OnEnable() override { Show(0); }
  void OnUpdate() override { Show(age_ + Time::Delta()); }

 private:
  void Show(float age) {
    age_ = age;
    for (const auto& pose : pieces) pose(age);
  }

  float age_ = 0;
};

std::function<void(float)> ConfettiPiece(GameObject& parent, int index, RandomSource& random) {
  const float side = index % 2;
  const Handle<Image> piece =
      AddImage(parent, "Piece", Area::At({side, 0.42f}, {0, 0}, {17, 10}), "ui/confetti",
               theme::kFestive[index % theme::kFestive.size()]);
  // Side is 0 or 1, so the factor is 1 or -1: pieces from either edge fly inward.
  const Vec2 reach{random.Range(20.0f, 400.0f) * (1 - 2 * side), random.Range(220.0f, 680.0f)};
  const float tumble = random.Range(4.0f, 11.0f);
  return [=](float age) {
    const Vec2 drift(std::sin(age * tumble / 2) * 12, -kFallSpeed * age);
    GameObject& object = piece->Owner();
    // The shot slows down, with about 93% of its reach covered after 1 s, while the fall goes on
    // at a steady 190 a second and soon outweighs it.
    object.SetLocalPosition(Vec3(reach * (1 - std::exp(-kAirDrag * age)) + drift, 0));
    object.SetLocalEulerAngles({0, 0, age * tumble * 30});
    object.SetLocalScale({1, std::cos(age * tumble), 1});
    // Opaque until 2.4 s and clear from 3 s on. The clamp matters because the age keeps growing
    // while the object is shown.
    piece->color.a = Clamp01((kConfettiSeconds - age) / kConfettiFadeSeconds);
  };
}

Vec2 PlaceInParent(const GameObject& object) { return object.Origin() + object.LocalPosition(); }

}  // namespace

GameObject& AddRays(GameObject& parent, std::string name, const Area& area) {
  GameObject& rays = AddImage(parent, std::move(name), area, "ui/rays", theme::kGold).Owner();
  Spin(rays, kRayTurnSpeed);
  return rays;
}

GameObject& AddConfetti(GameObject& parent, std::string name) {
  GameObject& object = AddElement(parent, std::move(name));
  Burst& burst = object.Add<Burst>();
  // A source of its own: an ornament must not change the deals that follow.
  RandomSource random;
  for (int i = 0; i < kConfettiCount; ++i) burst.pieces.push_back(ConfettiPiece(object, i, random));
  return object;
}

GameObject& AddCoinFlight(GameObject& parent, std::string name, const Area& from, const Area& to) {
  GameObject& object = AddElement(parent, std::move(name));
  const Handle<GameObject> start = AddElement(object, "From", from);
  const Handle<GameObject> end = AddElement(object, "To", to);
  Burst& burst = object.Add<Burst>();
  RandomSource random;
  for (int i = 0; i < kCoinCount; ++i) {
    const Handle<Image> coin = AddCoin(object, Area::Centered({0, 0}, to.sizeDelta));
    const Vec2 scatter = Vec2{random.Range(-1.0f, 1.5f), random.Range(-0.6f, 0.8f)} * kCoinScatter;
    burst.pieces.push_back([=](float age) {
      // Coins start 0.02 s apart: the last, i = 11, leaves at 0.22 s and lands at 0.75 s. Before
      // its start a coin has a negative t, and it stays hidden.
      const float t = (age - i * kCoinInterval) / kCoinSeconds;
      const Vec2 origin = PlaceInParent(*start);
      // At t = 0 this is the start and at t = 1 the end, whatever the scatter. At t = 0.5 it is
      // three quarters of origin plus scatter and one quarter of the end, so a coin springs aside
      // before it is drawn in.
      const Vec2 place = glm::mix(origin + scatter * (2 * t), PlaceInParent(*end), t * t);
      coin->Owner().SetLocalPosition(Vec3(place, 0));
      coin->SetEnabled(t > 0 && t < 1);
    });
  }
  return object;
}

}  // namespace content
