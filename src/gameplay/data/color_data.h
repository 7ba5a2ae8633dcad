#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/materials/material.h"
#include "gameplay/data/thread_type.h"

namespace game {

struct ColorPicker {
  ThreadType type = ThreadType::none;
  engine::Color _col;
};

/// A palette. Its first entry is `none`.
struct ColorData {
  std::vector<ColorPicker> _colours;

  bool Contains(ThreadType type) const;
  /// Throws std::out_of_range for a type that the palette lacks.
  engine::Color GetColor(ThreadType type) const;
};

struct ColorTypeAndData {
  ThreadType type = ThreadType::none;
  engine::Color _col;
};

struct NewColorData {
  std::vector<ColorTypeAndData> colours;
};

struct ColorMatPicker {
  ThreadType type = ThreadType::none;
  std::shared_ptr<engine::Material> mat;
};

}  // namespace game
