#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace driver {

/// In pixels from the top left of the screen.
using Point = engine::Vec2;

struct ButtonView {
  std::string name;
  /// The screen that it is on, or else the panel or canvas.
  std::string screen;
  Point at;
};

struct SpoolView {
  /// ThreadType values, bottom first.
  std::array<int, 4> slots;
  /// "#rrggbb", or empty for an empty slot.
  std::array<std::string, 4> colours;
  int caged = 0;
  bool tappable = false;
  bool selected = false;
  /// The extra spool, until its offer is taken.
  bool locked = false;
  Point at;
};

/// What a player would see.
struct View {
  /// Of the running game.
  static View Take();

  bool HasScreen(std::string_view name) const;
  bool HasText(std::string_view text) const;
  /// The topmost button of that name, or null.
  const ButtonView* Button(std::string_view name) const;

  std::string scene;
  /// A SceneEnum's name; empty until the game proper runs.
  std::string state;
  bool sewing = false;
  /// Threads are on their way from one spool to another.
  bool moving = false;
  /// Lowest first.
  std::vector<std::string> screens;
  /// Those that a tap at their point would reach now.
  std::vector<ButtonView> buttons;
  std::vector<std::string> texts;
  /// The level's spools in order; while sewing, its wool balls.
  std::vector<SpoolView> spools;
};

}  // namespace driver
