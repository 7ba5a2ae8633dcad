#pragma once

#include <string>

#include "engine/ui/layout/rect_transform.h"

// Ornaments of the result screens. The bursts play whenever their object is activated.
namespace content {

/// Golden rays that turn slowly, to stand behind a prize.
engine::GameObject& AddRays(engine::GameObject& parent, std::string name, const engine::Area& area);

/// Confetti that is shot up from both sides of the parent and flutters down.
engine::GameObject& AddConfetti(engine::GameObject& parent, std::string name);

/// Coins that spring from `from` and fly to `to` in 0.75 s. Both are places in the parent.
engine::GameObject& AddCoinFlight(engine::GameObject& parent, std::string name,
                                  const engine::Area& from, const engine::Area& to);

}  // namespace content
