#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/materials/texture.h"

namespace engine {

/// How a sprite stretches. An SVG file states this on its root element.
struct Slicing {
  /// data-slice="left top right bottom": the borders, which keep their size. With no top and
  /// bottom border the sprite scales to the height, and only its middle widens.
  Vec4 border{0};
  /// data-bleed="n": the margin, for a shadow, that is drawn outside the element's rectangle.
  float bleed = 0;
  /// data-tile="1": the edges repeat instead of stretching, so stitches keep their length. With no
  /// borders the whole picture repeats.
  bool tiled = false;
};

/// A named picture for an Image. It is cheap to copy, and empty unless made by a function below.
class Sprite {
 public:
  /// assets/sprites/<path>.svg or .png, named after the path's last part. Throws AssetError.
  static Sprite Load(const std::string& path);
  /// From SVG text whose root has a width and a height. Throws AssetError.
  static Sprite FromSvg(std::string name, std::string svg);
  /// Shows a texture as it is when drawn, so a render texture stays live.
  static Sprite FromTexture(std::string name, std::shared_ptr<Texture> texture);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// "" when it is empty.
  const std::string& Name() const;
  /// Its own size, with the bleed.
  Vec2 Size() const;
  const Slicing& Slices() const;
  /// True for an SVG.
  bool IsScalable() const;
  /// Null unless it was made from one.
  const std::shared_ptr<Texture>& GetTexture() const;

  /// A number that no other loaded sprite of this run has.
  int Id() const;
  /// Draws a loaded sprite: an SVG to fit `size`, a PNG at its own size.
  Bitmap Rasterise(Pixels size) const;

 private:
  struct Data;
  /// `source` is what an error calls it.
  static Sprite FromPng(const std::string& file, std::string name);
  static Sprite Parse(const std::string& source, std::string name, std::string svg);
  const Data& Content() const;

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
