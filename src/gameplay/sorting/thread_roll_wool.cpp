// ThreadRoll as a ball of wool in the mini game.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game_services/audio/audio_manager.h"
#include "gameplay/sorting/cloth.h"
#include "gameplay/sorting/thread_roll.h"

namespace game {
namespace {

using namespace engine;

/// Where empty spools fly off to.
constexpr Vec3 kOffStage{0, -10, 9};
constexpr float kLeaveSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kMorphDelay = 0.55f;
constexpr float kMorphSeconds = 0.3f;

/// From `from` to `to`, `share` of the way, by equal factors: each frame grows or shrinks it by as
/// much of its size, whether it is large or small.
float ScaleBetween(float from, float to, float share) { return from * std::pow(to / from, share); }

/// How far the windings have rolled up into the ball at `share` of the morph's time. They set off
/// gently and slow into the ball's own size and shape, with no frame that leaps, and are the ball
/// already on the morph's last frame (at the game's 30 a second), so that the ball takes over
/// unseen.
float RolledUp(float share) {
  constexpr float kHeldAtTheEnd = 1.0f / 30 / kMorphSeconds;
  return Eased(Ease::InOutSine, std::min(share / (1 - kHeldAtTheEnd), 1.0f));
}

}  // namespace

// Each spool keeps to its own room all the way: the empty ones shrink away where they stand before
// anything can reach them, and the full ones shrink to `flightScale` as they go, so that none
// passes through another on the way or stands over the hoop once it shows.
void ThreadRoll::MoveToPositionAfterMiniGameStart(bool isEmpty, const GameObject* pos) {
  if (isEmpty) {
    fillComplete = true;
    // It lingers while it shrinks, and only then drops away.
    const Vec3 start = Owner().Position();
    Tween::Value(*this, 0.0f, 1.0f, kLeaveSeconds, [this, start](float share) {
      Owner().SetPosition(glm::mix(start, kOffStage, share * share * share * share));
    });
    Tween::Scale(Owner(), Vec3(0), kShrinkSeconds).SetEase(Ease::OutCubic);
    Owner().Destroy(kLeaveSeconds);
  } else {
    Tween::Move(Owner(), pos->Position(), kFlightSeconds).SetEase(Ease::InOutQuad);
    const float start = Owner().LocalScale().x;
    Tween::Value(*this, 0.0f, 1.0f, kFlightSeconds,
                 [this, start](float share) {
                   Owner().SetLocalScale(Vec3(ScaleBetween(start, flightScale, share)));
                 })
        // Most of it on the way out, before it meets the others flying to their places.
        .SetEase(Ease::OutQuad);
    // The balls lie closer together than a spool is tall.
    boxCollider->center = Owner().InverseTransformPoint(woolBall->Owner().Position());
    boxCollider->size = woolTapSize;
    Tween::DelayedCall(*this, kMorphDelay, [this] { SwitchRollAfterMinigamePosSet(); });
  }
}

void ThreadRoll::SwitchRollAfterMinigamePosSet() {
  SwitchRoll();
  Tween::Value(*this, 0.0f, 1.0f, kMorphSeconds, [this](float share) {
    const float rolled = RolledUp(share);
    FullRoll->SetBlendShapeWeight(0, BlendShapeRenderer::kFullWeight * rolled);
    Owner().SetLocalScale(Vec3(ScaleBetween(flightScale, 1, rolled)));
  }).OnComplete([this] {
    FullRoll->SetEnabled(false);
    woolMat_1->SetColor(GetColor(RetunThreadType()));
    woolMat_1->SetFloat(kRevealProperty, 0);
    woolBall->SetEnabled(true);
    reelObjects->SetLocalScale(0);
    reelObjects->SetActive(false);
  });
}

void ThreadRoll::SwitchRoll() {
  if (FullRoll->Owner().ActiveSelf()) return;
  for (const auto& thread : threads) thread->Owner().SetActive(false);
  FullRoll->Owner().SetActive(true);
  _fullRollMat->SetColor(GetColor(RetunThreadType()));
  _fullRollMat->SetFloat(kRevealProperty, 0);
}

float ThreadRoll::InitFill() const {
  ICloth* cloth = GameObject::FindComponent<ICloth>();
  return cloth ? cloth->FillClothByColor(*this) : 0;
}

void ThreadRoll::OnFillStart(float) { percentObj->SetActive(true); }

void ThreadRoll::OnFillUpdate(float progress) {
  ShowWoolLeft(progress, static_cast<int>(100 - 100 * progress));
  woolBall->Owner().SetLocalRotation(Random::Rotation());
}

void ThreadRoll::OnFillEnd(float progress) { ShowWoolLeft(progress, 0); }

void ThreadRoll::ShowWoolLeft(float progress, int percent) {
  woolMat_1->SetFloat(kRevealProperty, progress);
  _percentText->text = fmt::format("{}%", percent);
}

void ThreadRoll::MoveDown() {
  AudioManager::Instance().PlayHaptic(HapticKind::HeavyImpact);
  fillComplete = true;
  // The ball is used up, so none of it is left to shrink; what it had left goes with it.
  percentObj->SetActive(false);
  Tween::Scale(Owner(), Vec3(0), kShrinkSeconds);
}

void ThreadRoll::EnableAndDisAbleHand(bool value) {
  if (_hand) _hand->SetActive(value);
}

}  // namespace game
