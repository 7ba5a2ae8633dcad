#pragma once

#include <array>

#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/render/renderers/outline_effect.h"
#include "engine/scene/game_object.h"

namespace content {

/// The box that a spool fills, standing on its origin, whichever skin it wears.
inline constexpr engine::Vec3 kSpoolSize{1.16f, 2.3f, 1.16f};
inline constexpr int kWindingsOnASpool = 4;

/// All that is seen of a spool, for its template to wire up. It is made to be seen from about 20
/// degrees above.
struct SpoolParts {
  /// Spins about its y axis. It holds everything but the cages and the confetti.
  engine::GameObject* reel;
  /// Holds the peg, the skins and the shadow. It turns with the reel, then settles to face front.
  engine::GameObject* reelObjects;
  /// The peg, tinted by its material's "_Color".
  engine::MeshRenderer* stand;
  /// Bottom first, each on its own object at its centre. "_Color" dyes one; "_Reveal" unwinds it
  /// from 0 (whole) to 1 (gone).
  std::array<engine::MeshRenderer*, kWindingsOnASpool> windings;
  /// Inactive. An active cage hides its winding.
  std::array<engine::GameObject*, kWindingsOnASpool> cages;
  /// Disabled.
  engine::OutlineEffect* outline;
  /// Inactive. It bursts whenever it is activated, and is over within a second.
  engine::GameObject* confetti;
  /// Four windings as one, on an inactive object. Blend shape 0 rolls them up into the wool ball.
  engine::BlendShapeRenderer* fullRoll;
  /// Disabled, on its own object at its centre, which is kWoolBallCenter. "_Reveal" uses it up.
  engine::MeshRenderer* woolBall;
};

/// Adds a spool's parts below `root`. The stand is bare until it is given a skin.
SpoolParts AddSpoolParts(engine::GameObject& root);

}  // namespace content
