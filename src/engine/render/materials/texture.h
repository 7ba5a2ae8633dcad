#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/fingerprint.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/materials/bitmap.h"

namespace engine {

struct Sampling {
  /// Bilinear filtering, or else the nearest pixel.
  bool smooth = true;
  bool repeat = false;
  bool mipmaps = false;

  auto operator<=>(const Sampling&) const = default;
};

/// A picture for shaders to read. It keeps its pixels in memory and uploads them when it is first
/// drawn. Texture coordinates run from (0, 0) at the BOTTOM left to (1, 1) at the top right.
class Texture {
 public:
  /// The PNG, JPEG or SVG file at a path under assets/, shared by all who ask for that path and
  /// size. Throws AssetError when it is missing; it is decoded only once its pixels are needed.
  static std::shared_ptr<Texture> Load(const std::string& path, Pixels svgSize = {0, 0},
                                       Sampling sampling = {});
  /// One white pixel: what a shader reads from a texture that was never set.
  static std::shared_ptr<Texture> White();

  explicit Texture(Bitmap bitmap, Sampling sampling = {});
  virtual ~Texture() = default;

  virtual Pixels Size() const { return Content().size; }
  /// The pixels as they are now. A render texture reads them back from the GPU.
  virtual Bitmap ReadPixels() const { return Content(); }
  /// Replaces the picture, which may change its size.
  virtual void SetPixels(Bitmap bitmap);

  /// Binds it to a texture unit, uploading whatever has changed.
  virtual void Bind(int unit = 0) const;

  /// Changes whenever its picture may have.
  std::uint64_t Version() const { return version_.Value(); }

 protected:
  const GlObject& Object() const { return object_; }
  /// Binds the GL texture. True when it is new, and so has no storage yet.
  bool BindObject(int unit) const;
  /// Gives the bound texture room for that many pixels, in no particular colour.
  static void Allocate(Pixels size);
  /// Replaces a part of the bound texture; `position` is the part's bottom left corner.
  static void Upload(Bitmap part, Pixels position);
  void ReleaseObject() { object_.Release(); }
  /// For pictures that change in other ways than SetPixels.
  void PictureChanged() const { version_.Change(); }

 private:
  struct File {
    std::string path;
    Pixels svgSize;
  };

  const Bitmap& Content() const;

  Sampling sampling_;
  mutable std::optional<File> undecoded_;
  mutable Bitmap bitmap_;
  mutable GlObject object_{GlObject::Kind::Texture};
  mutable bool changed_ = false;
  mutable ContentVersion version_;
};

}  // namespace engine
