#pragma once

#include "engine/scene/game_object.h"

namespace content {

/// Keeps an element that is anchored to the centre of a screen canvas over a place in the scene.
class SpeakerAnchor : public engine::Component {
 public:
  engine::Handle<engine::GameObject> speaker;
  /// How far from the canvas's edges it stays: at the sides and the bottom, and at the top.
  float margin = 0;
  float topMargin = 0;

 private:
  void OnLateUpdate() override;
};

/// For the object at the tip of a bubble's tail: slides the bubble sideways to keep it on screen.
class BubbleSlider : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bubble;
  /// The bubble's child, which stays over the tip.
  engine::Handle<engine::GameObject> tail;

 private:
  void OnLateUpdate() override;
};

}  // namespace content
