/*
 * Gives click feedback by enlarging an object at once and tweening it back, and moves highlights
 * across buttons and texts. The blocking click effects disable the event system for the length of
 * the tween and run the caller's action from its completion. BindButton routes taps through the
 * first of them.
 */
#include "game_services/panels/effects_util.h"

#include "engine/core/debug.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/rect_transform.h"

namespace game::EffectsUtil {

using namespace engine;

namespace {

constexpr float kClickScale = 1.1f;
constexpr float kShineRestSeconds = 0.8f;
constexpr char kInputBlocked[] = "Return from Event System";

// The rest scale is read before the object is enlarged, as it is where the tween must end. At a
// scale of 1.1, an object of size 2 jumps to 2.2 and eases back to 2.
Tween& Pop(GameObject& target, float scale, float seconds) {
  const Vec3 rest = target.LocalScale();
  target.SetLocalScale(rest * scale);
  return Tween::Scale(target, rest, seconds).SetEase(Ease::InOutBack);
}

void PopWithInputBlocked(Handle<GameObject> target, Handle<EventSystem> input, float seconds,
                         Action then) {
  // Made before Pop changes the scale, so that it captures the true rest scale. It holds handles
  // and tests them, since either object may be gone when the tween ends.
  const Action release = [target, input, rest = target->LocalScale()] {
    if (input) input->SetEnabled(true);
    if (target) target->SetLocalScale(rest);
  };
  input->SetEnabled(false);
  // Cancelling and completing both release the input; otherwise an interrupted tween would leave
  // the UI dead. On completion the release comes first, so `then` runs with input enabled and may
  // disable it again itself.
  Pop(*target, kClickScale, seconds).OnCancel(release).OnComplete([release, then] {
    release();
    then();
  });
}

void PlaceAtX(RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

void BindButton(Button& button, const Lifetime& owner, Action action) {
  // The owner may die between the tap and the end of the tween, so its token is tested when the
  // action is due, not when the button is tapped.
  const Action whileOwned = [token = owner.Watch(), action = std::move(action)] {
    if (token.IsAlive()) action();
  };
  button.onClick.Add(owner, [&button, whileOwned] {
    ButtonClickEffect(button.Owner(), whileOwned, kClickSeconds);
  });
}

void ButtonClickEffect(GameObject& target, Action onAnimationDone, float duretion) {
  EventSystem* input = EventSystem::Current();
  if (!input) return Debug::LogError(kInputBlocked);
  PopWithInputBlocked(target, input, duretion, [&target, onAnimationDone] {
    if (onAnimationDone) onAnimationDone();
    target.SetLocalScale(1);
  });
}

void ButtonClickEffect(GameObject& target, Action onAnimationDone, Action notActionDone,
                       float duretion) {
  const GameObject* object = GameObject::Find("EventSystem");
  EventSystem* input = object ? object->Get<EventSystem>() : nullptr;
  // The component is disabled while another click effect is running, so a second call in that time
  // takes the path below.
  if (input && input->Enabled()) {
    return PopWithInputBlocked(target, input, duretion, [onAnimationDone] {
      Debug::Log("Main Action");
      if (onAnimationDone) onAnimationDone();
    });
  }
  Debug::LogError(kInputBlocked);
  if (!notActionDone) return;
  Debug::Log("Another Action");
  notActionDone();
}

void ButtonClickEffect(GameObject& target, float scale, Action onAnimationDone, float duretion) {
  Pop(target, scale, duretion).OnComplete(std::move(onAnimationDone));
}

TweenId ButtonShineEffect(float startPosX, float endPosX, RectTransform& imageEffect,
                          float effectTime, Action onAnimationDone) {
  PlaceAtX(imageEffect, startPosX);
  return Tween::MoveLocalX(imageEffect.Owner(), endPosX, effectTime)
      .SetLoop(Loop::Clamp)
      .OnComplete(std::move(onAnimationDone))
      .Id();
}

TweenId TextShineEffect(float startPosX, float endPosX, RectTransform& imageEffect,
                        float effectTime, Action onAnimationDone) {
  PlaceAtX(imageEffect, startPosX);
  GameObject& shine = imageEffect.Owner();
  // Runs when the first sweep completes. With an effectTime of 0.5, the highlight reaches 0 after
  // 0.5 s, moves on at 1.3 s, and onAnimationDone runs at 1.8 s.
  const auto sweepOn = [&shine, endPosX, effectTime, onAnimationDone] {
    Tween::MoveLocalX(shine, endPosX, effectTime)
        .SetDelay(kShineRestSeconds)
        .OnComplete(onAnimationDone);
  };
  return Tween::MoveLocalX(shine, 0, effectTime).OnComplete(sweepOn).Id();
}

}  // namespace game::EffectsUtil
