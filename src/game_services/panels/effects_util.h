#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

/// How buttons and texts respond and shine.
namespace game::EffectsUtil {

inline constexpr float kClickSeconds = 0.2f;

/// Makes a tap on the button run the action through the click effect, for as long as `owner` lives.
void BindButton(engine::Button& button, const engine::Lifetime& owner, engine::Action action);

template <class Owner>
void BindButton(engine::Button& button, Owner& owner, void (Owner::*method)()) {
  BindButton(button, owner, [&owner, method] { (owner.*method)(); });
}

/// Pops the target and blocks UI input until it has eased back; then runs the action. If the target
/// is destroyed or the tween is cancelled first, input is released and the action does not run.
void ButtonClickEffect(engine::GameObject& target, engine::Action onAnimationDone, float duretion);

/// The same with the event system of the object "EventSystem", except that while input is already
/// blocked it only runs `notActionDone`.
void ButtonClickEffect(engine::GameObject& target, engine::Action onAnimationDone,
                       engine::Action notActionDone, float duretion);

/// Pops the target to `scale` times its size, and blocks nothing.
void ButtonClickEffect(engine::GameObject& target, float scale, engine::Action onAnimationDone,
                       float duretion);

/// Sweeps a highlight across, again and again until the tween is cancelled.
engine::TweenId ButtonShineEffect(float startPosX, float endPosX,
                                  engine::RectTransform& imageEffect, float effectTime,
                                  engine::Action onAnimationDone);

/// Sweeps a highlight to the middle, rests, and sweeps on. The id is that of the first sweep.
engine::TweenId TextShineEffect(float startPosX, float endPosX, engine::RectTransform& imageEffect,
                                float effectTime, engine::Action onAnimationDone);

}  // namespace game::EffectsUtil
