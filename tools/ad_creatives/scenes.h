#pragma once

#include <span>
#include <string>

#include "engine/core/color.h"

namespace ad_creatives {

inline constexpr float kVideoSeconds = 5;

/// A made-up game, and the scene that advertises it.
struct Game {
  const char* key;
  const char* title;
  const char* tagline;
  engine::Color background;
  engine::Color ink;
  bool hasVideo;
  /// SVG shapes in a box of 400 by 400, at a moment of the video.
  std::string (*shapes)(float seconds);
};

std::span<const Game> Games();

}  // namespace ad_creatives
