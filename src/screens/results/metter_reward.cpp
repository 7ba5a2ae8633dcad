/*
 * Swings the needle to and fro and reads the reward from its angle on each update. Each half swing
 * starts the opposite one when it completes, so the motion goes on until StopArrow cancels it.
 */
#include "screens/results/metter_reward.h"

#include "engine/core/app_state.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSwingSeconds = 1.5f;
/// Angles above this lie to the other side of upright.
constexpr float kFoldAngle = 300;

struct Band {
  float upTo;
  int reward;
};
constexpr Band kInnerBands[] = {{15, 250}, {36, 150}};
constexpr int kOuterReward = 100;

// Folds one side of the scale onto the other: 350 becomes 10 and gives 250. The limits are
// exclusive, so 36 already gives 100.
int RewardAt(float angle) {
  if (angle > kFoldAngle) angle = 360 - angle;
  for (const Band& band : kInnerBands) {
    if (angle < band.upTo) return band.reward;
  }
  return kOuterReward;
}

struct LastWoken {
  Handle<MetterReward> meter;
};

}  // namespace

Handle<MetterReward> MetterReward::instance() { return AppState<LastWoken>().meter; }

int MetterReward::StopArrow() {
  Tween::Cancel(leftId);
  Tween::Cancel(rightId);
  return currentPoint;
}

void MetterReward::OnWake() { AppState<LastWoken>().meter = this; }

void MetterReward::OnEnable() {
  // A swing still running from before would compete with the new one for the needle.
  StopArrow();
  SwingRight();
}

void MetterReward::OnUpdate() {
  currentPoint = RewardAt(Needle->EulerAngles().z);
  claimText->text = std::to_string(currentPoint);
}

void MetterReward::SwingRight() { rightId = Swing(rightSideMaxAngle, &MetterReward::SwingLeft); }

void MetterReward::SwingLeft() { leftId = Swing(leftSideMaxAngle, &MetterReward::SwingRight); }

TweenId MetterReward::Swing(Vec3 to, void (MetterReward::*then)()) {
  return Tween::RotateLocal(*Needle, to, kSwingSeconds)
      .SetEase(Ease::InOutCubic)
      .OnComplete(*this, [this, then] { (this->*then)(); })
      .Id();
}

}  // namespace game
