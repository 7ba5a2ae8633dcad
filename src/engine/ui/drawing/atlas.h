#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/drawing/atlas_page.h"
#include "engine/ui/sprites/sprite.h"

namespace engine {

/// A part of a texture.
struct Patch {
  const Texture* texture = nullptr;
  Rect uv{{0, 0}, {1, 1}};
  bool premultiplied = true;

  /// The part between two fractions of it, counted from its bottom left.
  Patch Part(const Rect& fractions) const;
};

/// A line of text in white.
struct Lettering {
  Patch patch;
  /// In pixels from where its baseline starts.
  Rect extent;
};

/// Packs the rasterised sprites and lines of text into a few textures, so that a whole screen takes
/// a draw or two. What it hands out is good until the next BeginFrame.
class Atlas {
 public:
  /// Starts afresh, on the same pages, once it has filled up with pictures that may no longer be
  /// shown.
  void BeginFrame();

  Patch Solid();
  /// The sprite with at least `scale` pixels to each of its units.
  Patch Picture(const Sprite& sprite, float scale);
  /// The line with an em of `size` pixels, grown by `outline` pixels.
  const Lettering& Line(std::u32string_view line, int size, float outline);

 private:
  /// `extent` is how much of the bitmap, from its top left, the picture covers.
  Patch Pack(const Bitmap& bitmap, Vec2 extent);

  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::size_t pagesInUse_ = 0;
  /// How many pages the first frame after a fresh start took: the least that is worth keeping.
  std::optional<std::size_t> pagesNeeded_;
  std::optional<Patch> solid_;
  std::map<std::pair<int, int>, Patch> pictures_;
  std::map<std::tuple<int, float, std::u32string>, Lettering> lines_;
};

}  // namespace engine
