/*
 * Colours the yarn of one slot and animates its reveal value. Winding on and off share Wind, which
 * cancels a running tween before it sets the start value, so two tweens don't write the reveal at
 * once.
 */
#include "gameplay/sorting/purlmoor_thread.h"

namespace game {
namespace {

using namespace engine;

constexpr float kShown = 0;
constexpr float kHidden = 1;
constexpr float kFillSeconds = 0.5f;
constexpr float kEmptySeconds = 0.4f;

}  // namespace

void Purlmoor_Thread::ChangeColour_withOutAnim(ThreadType newType) {
  type = newType;
  _newMat = targetedMesh->OwnMaterial();
  _newMat->SetColor(palette->GetColor(type));
}

void Purlmoor_Thread::ChangeColour_withOutAnim_createNewMat(ThreadType newType) {
  Tween::Cancel(*this);
  ChangeColour_withOutAnim(newType);
  // An empty slot has no yarn to show, so `none` hides the mesh.
  SetReveal(type == ThreadType::none ? kHidden : kShown);
}

void Purlmoor_Thread::FillThread(ThreadType newType) {
  ChangeColour_withOutAnim(newType);
  Wind(kHidden, kShown, kFillSeconds);
}

void Purlmoor_Thread::EmptyThread() {
  Wind(kShown, kHidden, kEmptySeconds).OnComplete([this] {
    ChangeColour_withOutAnim_createNewMat(ThreadType::none);
  });
}

void Purlmoor_Thread::SetReveal(float hidden) {
  // Uses the material that a colour change stored, so a slot must be given a colour before it is
  // wound.
  _newMat->SetFloat(kRevealProperty, hidden);
  targetedMesh->SetEnabled(hidden < kHidden);
}

Tween& Purlmoor_Thread::Wind(float from, float to, float seconds) {
  // Winding on outlasts a step of a move, so it may still be running.
  Tween::Cancel(*this);
  SetReveal(from);
  return Tween::Value(*this, from, to, seconds, [this](float hidden) { SetReveal(hidden); });
}

}  // namespace game
