/*
 * Stretches a strand between two points by moving its ends at different times, while a blend shape
 * bends it and straightens it again.
 */
#include "gameplay/sorting/thread_loose.h"

#include "engine/tween/tween.h"

namespace game {
namespace {

using namespace engine;

constexpr float kLeapSeconds = 0.1f;
constexpr float kFollowDelay = 0.25f;
constexpr float kFollowSeconds = 0.25f;
constexpr float kBend = 15;
constexpr float kBendSeconds = 0.2f;
constexpr float kUnbendDelay = 0.35f;
constexpr float kUnbendSeconds = 0.1f;
constexpr float kLongestLife = 0.8f;

}  // namespace

void ThreadLoose::Fly(Vec3 from, Vec3 to, Color color) {
  way = {from, to};
  Owner().SetActive(true);
  _mat->OwnMaterial()->SetColor(color);
  // Both ends start together, so the strand grows out of the giving spool.
  startPos->SetPosition(from);
  endPos->SetPosition(from);

  const auto bend = [this](float weight) { _mat->SetBlendShapeWeight(0, weight); };
  Tween::Move(*endPos, to, kLeapSeconds);
  Tween::Value(*this, 0.0f, kBend, kBendSeconds, bend);
  // Starts at 0.35 s, after the bend has finished at 0.2 s, so the two don't write the weight
  // together.
  Tween::Value(*this, kBend, 0.0f, kUnbendSeconds, bend).SetDelay(kUnbendDelay);
  Tween::Move(*startPos, to, kFollowSeconds).SetDelay(kFollowDelay).OnComplete([this] {
    Owner().Destroy();
  });
  // The trailing end lands at 0.5 s and destroys the object; this limits its life even if that
  // tween doesn't complete.
  Owner().Destroy(kLongestLife);
}

}  // namespace game
