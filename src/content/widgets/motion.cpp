/*
 * Gives objects their movements by adding an effect component and setting its fields; each call
 * adds another component.
 */
#include "content/widgets/motion.h"

#include "game_services/effects/rotate.h"

namespace content {

using namespace engine;

void PopIn(GameObject& object, float delay) {
  auto& effect = object.Add<game::AnimateMe>();
  effect.animationType = game::AnimationType::Scale;
  effect.IsBounceEffect = true;
  effect.IsDelayOnTimeScale = delay > 0;
  // Both ends get the same value, so the delay does not vary.
  effect.DelayRange = Vec2(delay);
}

void SlideIn(GameObject& object, game::AnimationType from) {
  object.Add<game::AnimateMe>().animationType = from;
}

void Spin(GameObject& object, float degreesPerSecond) {
  object.Add<game::Rotate>().rotateSpeed = degreesPerSecond;
}

}  // namespace content
