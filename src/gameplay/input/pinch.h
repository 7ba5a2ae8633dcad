#pragma once

#include <optional>

#include "engine/core/input.h"

namespace game {

/// With exactly two fingers down: how far they moved apart in this frame, in hundreds of pixels.
inline std::optional<float> PinchThisFrame() {
  constexpr float kPerPixel = 0.01f;
  const auto& touches = engine::Input::Touches();
  if (touches.size() != 2) return std::nullopt;
  const engine::Vec2 span = touches[0].position - touches[1].position;
  const engine::Vec2 before = span - (touches[0].delta - touches[1].delta);
  return (glm::length(span) - glm::length(before)) * kPerPixel;
}

}  // namespace game
