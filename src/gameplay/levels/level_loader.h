#pragma once

#include <memory>

#include "gameplay/levels/level.h"

namespace game {

/// What the classic and the challenge loader have in common: one level, in their mode's palette.
class LevelLoader {
 public:
  engine::Handle<Level> _currentLevel;

  /// Gives every spool of the level that skin.
  void ChangeReelType(int index);

  engine::Color GetColor(ThreadType type) const { return Palette().GetColor(type); }
  /// A new material in that colour: for a line of stitches, and for a winding.
  std::shared_ptr<engine::Material> Create_lr_Mat(ThreadType type) const;
  std::shared_ptr<engine::Material> CreateMat(ThreadType type) const;

 protected:
  ~LevelLoader() = default;

  virtual const ColorData& Palette() const = 0;
  /// Builds a bare level in place of the one that is there.
  Level& ReplaceLevel(const engine::Template& source, engine::GameObject& parent);
};

}  // namespace game
