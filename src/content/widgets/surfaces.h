#pragma once

#include <string>

#include "content/widgets/theme.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

// Pictures, and the things that screens are laid out on. Sizes are in reference pixels.
namespace content {

/// `sprite` is a path for Sprite::Load, such as "ui/coin"; with "" the image has none yet.
engine::Image& AddImage(engine::GameObject& parent, std::string name, const engine::Area& area,
                        const std::string& sprite, engine::Color color = engine::kWhite);

/// One of assets/sprites/icons, as it looks on a button of that tone.
engine::GameObject& AddIcon(engine::GameObject& parent, const std::string& icon,
                            const engine::Area& area, const Tone& tone);

engine::Image& AddCoin(engine::GameObject& parent, const engine::Area& area);

/// The large stitched panel with a wooden rim and a soft shadow. It stops touches.
engine::GameObject& AddPanel(engine::GameObject& parent, std::string name,
                             const engine::Area& area);
/// A small stitched patch, such as a cell of a list.
engine::GameObject& AddCard(engine::GameObject& parent, std::string name, const engine::Area& area);
/// A hollow in a panel, to set a list or a picture in.
engine::GameObject& AddWell(engine::GameObject& parent, std::string name, const engine::Area& area);
/// A pale lozenge with a wooden rim, to carry a short text over the scene.
engine::GameObject& AddTag(engine::GameObject& parent, std::string name, const engine::Area& area);

/// Darkens all that lies beneath, and keeps touches from it.
engine::Image& AddDimmer(engine::GameObject& parent);
/// The knitted cream-to-peach backdrop of a full screen. It stops touches.
engine::GameObject& AddScreenBackdrop(engine::GameObject& parent);

/// A red ribbon, about 84 high, and its title; that is translated unless the key is "".
engine::PlainText& AddRibbon(engine::GameObject& parent, const engine::Area& area,
                             const std::string& titleKey);

/// A dimmer, and over it a panel that pops in with a ribbon across its top edge. Returns the panel,
/// whose top 60 pixels the ribbon covers.
engine::GameObject& AddDialog(engine::GameObject& parent, engine::Vec2 size,
                              const std::string& titleKey);

/// A groove with a length of yarn in it. Returns the yarn, whose fillAmount is the progress.
engine::Image& AddProgressBar(engine::GameObject& parent, std::string name,
                              const engine::Area& area);

struct SpeechBubble {
  engine::GameObject& object;
  /// Hangs 24 pixels below the middle of the bottom edge. Move it sideways to point at a speaker.
  engine::GameObject& tail;
  engine::PlainText& text;
};
SpeechBubble AddSpeechBubble(engine::GameObject& parent, std::string name,
                             const engine::Area& area);

}  // namespace content
