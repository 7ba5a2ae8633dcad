/*
 * Pictures pass through two delays here: a file is decoded when its pixels are first asked for,
 * and a GL texture is made at the first Bind. Loaded textures and the white one live in the app
 * state, so equal requests get the same object. Bind fetches the content, creates and sizes the GL
 * object if need be, and uploads only when the pixels changed or the object is new.
 */
#include "engine/render/materials/texture.h"

#include <map>
#include <tuple>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

struct SharedTextures {
  std::map<std::tuple<std::string, int, int, Sampling>, std::shared_ptr<Texture>> loaded;
  std::shared_ptr<Texture> white = std::make_shared<Texture>(Bitmap::Filled({1, 1}, kWhite));
};

GLint MinFilter(Sampling sampling) {
  if (sampling.mipmaps) return GL_LINEAR_MIPMAP_NEAREST;
  return sampling.smooth ? GL_LINEAR : GL_NEAREST;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path, Pixels svgSize, Sampling sampling) {
  // The size and the sampling are part of the key, so one SVG asked for at two sizes gives two
  // textures. If the file is missing, a null entry stays behind and the next call checks again.
  auto& texture = AppState<SharedTextures>().loaded[{path, svgSize.x, svgSize.y, sampling}];
  if (!texture) {
    if (!Resources::Exists(path)) throw AssetError(path, "the file is missing");
    texture = std::make_shared<Texture>(Bitmap{}, sampling);
    texture->undecoded_ = File{path, svgSize};
  }
  return texture;
}

std::shared_ptr<Texture> Texture::White() { return AppState<SharedTextures>().white; }

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : sampling_(sampling), bitmap_(std::move(bitmap)) {}

void Texture::SetPixels(Bitmap bitmap) {
  // Storage has a fixed size, so a new size drops the GL object and the next Bind allocates
  // another; an equal size is uploaded into the old storage.
  if (bitmap.size != bitmap_.size) object_.Release();
  // Otherwise Content would later decode the file over the new pixels.
  undecoded_.reset();
  bitmap_ = std::move(bitmap);
  changed_ = true;
  PictureChanged();
}

void Texture::Bind(int unit) const {
  const Bitmap& content = Content();
  const bool created = BindObject(unit);
  if (created) Allocate(content.size);
  // The exchange comes first so that the flag is cleared on a creating Bind too; the next Bind
  // then uploads nothing.
  if (!std::exchange(changed_, false) && !created) return;
  Upload(content, {0, 0});
  if (sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool Texture::BindObject(int unit) const {
  const bool created = object_.Create();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  if (created) {
    const GLint wrap = sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(sampling_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling_.smooth ? GL_LINEAR : GL_NEAREST);
  }
  return created;
}

const Bitmap& Texture::Content() const {
  if (undecoded_) {
    auto decoded = Bitmap::Decode(Resources::Read(undecoded_->path), undecoded_->svgSize);
    // The file stays pending when this throws, so the next call tries again.
    if (!decoded) throw AssetError(undecoded_->path, "it is not a PNG, JPEG or SVG picture");
    bitmap_ = std::move(*decoded);
    undecoded_.reset();
  }
  return bitmap_;
}

void Texture::Allocate(Pixels size) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::Upload(Bitmap part, Pixels position) {
  // GL takes the bottom row first. The part is a copy, so the flip leaves the caller's picture as
  // it was.
  part.FlipRows();
  glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, part.size.x, part.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, part.rgba.data());
}

}  // namespace engine
