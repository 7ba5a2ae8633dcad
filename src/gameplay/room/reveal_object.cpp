/*
 * Hides the prize's mesh on waking and later shows it, either at once or growing from nothing with
 * a particle burst.
 */
#include "gameplay/room/reveal_object.h"

#include "engine/tween/tween.h"
#include "gameplay/room/room_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGrowSeconds = 1.2f;
constexpr float kBurstDelay = 0.5f;
constexpr float kBurstScale = 1.5f;
constexpr float kBurstSeconds = 3;

}  // namespace

void RevealObject::OnWake() {
  mesh = Owner().Get<MeshRenderer>();
  mesh->SetEnabled(false);
}

void RevealObject::OnEnableObject_withAnim() {
  mesh->SetEnabled(true);
  Owner().SetLocalScale(0);
  Tween::Scale(Owner(), Vec3(1), kGrowSeconds).SetEase(Ease::OutBounce);
  // Runs alongside the growth, so the burst appears 0.5 s into its 1.2 s.
  Tween::DelayedCall(*this, kBurstDelay, [this] { ShowParticle(); });
}

void RevealObject::ShowParticle() {
  // The particle template is held by the RoomManager, so one must be in the scene.
  const Handle<RoomManager> room = GameObject::FindComponent<RoomManager>();
  GameObject& burst = Instantiate(room->particle, &Owner());
  burst.SetLocalScale(kBurstScale);
  burst.Destroy(kBurstSeconds);
}

}  // namespace game
