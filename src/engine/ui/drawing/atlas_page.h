#pragma once

#include <optional>
#include <vector>

#include "engine/render/materials/texture.h"

namespace engine {

/// A texture that pictures are packed onto, shelf by shelf. Its pixels are on the GPU alone, so it
/// is used only while drawing.
class AtlasPage : public Texture {
 public:
  explicit AtlasPage(Pixels size) : Texture(Bitmap{}), size_(size) {}

  Pixels Size() const override { return size_; }
  void Bind(int unit = 0) const override;

  /// Where the picture's top left corner went; nothing when there is no room for it.
  std::optional<Pixels> Place(const Bitmap& picture);
  /// Makes all its room free again.
  void Clear() { shelves_.clear(); }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Pixels size_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
