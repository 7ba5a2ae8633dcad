#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

// The plain pieces of what the device draws over the game. They use none of the game's own art.
namespace desktop {

enum class Corners { Square, Round };

/// A coloured rectangle that stops touches.
engine::Image& AddPanel(engine::GameObject& parent, std::string name, const engine::Area& area,
                        engine::Color color, Corners corners = Corners::Round);

engine::Text& AddLabel(engine::GameObject& parent, std::string text, const engine::Area& area,
                       float fontSize, engine::Color color);

/// A round-cornered button with a white caption.
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          const engine::Area& area, engine::Color color);

}  // namespace desktop
