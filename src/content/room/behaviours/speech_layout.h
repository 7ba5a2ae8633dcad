#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Keeps an element that is anchored to the centre of a screen canvas over a place in the scene.
class SpeakerAnchor : public engine::Component {
 public:
  engine::Handle<engine::GameObject> speaker;
  /// How far from the canvas's edges it stays.
  engine::Vec2 margin{0};

 private:
  void OnLateUpdate() override;
};

/// For the object at the tip of a bubble's tail. Slides the bubble sideways to keep it on screen,
/// and puts it on the side of the tip that is away from the middle, where the faces are.
class BubbleLayout : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bubble;
  /// The bubble's child, which stays at the tip.
  engine::Handle<engine::GameObject> tail;

 private:
  void OnLateUpdate() override;
};

}  // namespace content
