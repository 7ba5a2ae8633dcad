#pragma once

#include <string>

#include "engine/ui/layout/rect_transform.h"

namespace content {

enum class Gesture { Tap, Hold, Swipe };

/// A gloved hand, about 80 by 100, that acts the gesture out for as long as it is active. Its
/// fingertip is at `position` from an anchor of the parent, and the rest lies below and to the
/// right.
engine::GameObject& AddHand(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 position, Gesture gesture = Gesture::Tap);

/// The same on a world canvas of its own, pointing at a place in the parent's 3D space.
engine::GameObject& AddWorldHand(engine::GameObject& parent, std::string name,
                                 engine::Vec3 position, float worldHeight,
                                 Gesture gesture = Gesture::Tap);

}  // namespace content
