#pragma once

#include <string>
#include <vector>

#include "content/widgets/theme.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"

// Things to tap. Name each after the field that holds it; icons are those of assets/sprites/icons.
namespace content {

/// The look of a round button, for one that has several.
engine::GameObject& AddRoundFace(engine::GameObject& parent, std::string name,
                                 const engine::Area& area, const Tone& tone,
                                 const std::string& icon);

/// A round button. Its area should be square, 56 to 84 wide.
engine::Button& AddIconButton(engine::GameObject& parent, std::string name,
                              const engine::Area& area, const Tone& tone, const std::string& icon);

/// A round button on the top right corner of a dialog, where its close button sits.
engine::Button& AddCornerButton(engine::GameObject& dialog, std::string name, const Tone& tone,
                                const std::string& icon);
/// A red cross on the top right corner of a dialog.
engine::Button& AddCloseButton(engine::GameObject& dialog, std::string name);

struct Lozenge {
  engine::GameObject& face;
  engine::RichText& label;
};

/// The look of a text button alone, for a button that has several.
Lozenge AddLozenge(engine::GameObject& parent, std::string name, const engine::Area& area,
                   const Tone& tone, const std::string& key, const std::string& icon = "");

struct TextButton {
  engine::Button& button;
  engine::RichText& label;
};

/// A lozenge of a fixed size, 48 to 100 high. Its label is translated unless the key is "". The
/// icon, if any, stands at its left end; "coin" gives the coin.
TextButton AddTextButton(engine::GameObject& parent, std::string name, const engine::Area& area,
                         const Tone& tone, const std::string& key, const std::string& icon = "");

/// A small red lozenge on a button's top right corner, for a count or a short word.
engine::RichText& AddBadge(engine::GameObject& button, float width = 34);

struct Toggle {
  engine::Button& button;
  engine::GameObject& on;
  engine::GameObject& off;
};

/// A round button with two looks, of which its owner shows one: green, or pale and struck through.
Toggle AddToggle(engine::GameObject& parent, std::string name, const engine::Area& area,
                 const std::string& icon);

engine::InputField& AddInputField(engine::GameObject& parent, std::string name,
                                  const engine::Area& area, std::string placeholder);

engine::Dropdown& AddDropdown(engine::GameObject& parent, std::string name,
                              const engine::Area& area, std::vector<std::string> options);

}  // namespace content
