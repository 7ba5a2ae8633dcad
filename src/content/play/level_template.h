#pragma once

#include <memory>
#include <vector>

#include "content/embroidery/embroidery.h"
#include "engine/scene/templates.h"
#include "gameplay/data/layout_data.h"

namespace content {

/// What a classic level's template is made from.
struct LevelDesign {
  game::ReelPosType layout = game::ReelPosType::two;
  /// The spools that a tutorial has the player tap, in order; empty in other levels.
  std::vector<int> tutorial;
};

/// A Level with its mini game. `level` counts within the stage.
engine::Template ClassicLevelTemplate(LevelDesign design,
                                      std::shared_ptr<const Embroidery> embroidery, int level);

/// A bare Level.
engine::Template ChallengeLevelTemplate();

/// Where a spool's foot stands in the plane of play, and how large the spool is.
struct SpoolPlace {
  engine::Vec2 position;
  float scale;
};

/// A ReelPosData.
engine::Template LayoutTemplate(std::vector<SpoolPlace> places, SpoolPlace extra);

}  // namespace content
