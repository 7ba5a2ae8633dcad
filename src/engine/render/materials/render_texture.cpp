/*
 * Keeps a drawable texture whose GL objects are made at first use and brought up to date only when
 * needed. Two flags hold work back: `pending_` is a picture not yet uploaded, and `unresolved_`
 * marks samples not yet blended into the texture. Bind, BindAsSource and BindAsTarget go through
 * BringUpToDate, which creates, uploads and resolves in that order.
 */
#include "engine/render/materials/render_texture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kSamples = 4;
/// Textures are set up on a unit that no material reaches, so as not to disturb a draw.
constexpr int kSpareUnit = 15;

/// A render texture may be made or resolved in the middle of drawing into another.
class KeepTarget {
 public:
  KeepTarget() {
    Gpu::Require();
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
  }
  // Binds the saved draw target for reading as well, so a read source must be bound after this has
  // run.
  ~KeepTarget() { glBindFramebuffer(GL_FRAMEBUFFER, target_); }

 private:
  GLint target_ = 0;
};

void AttachBuffer(GlObject& buffer, GLenum attachment, GLenum format, Pixels size, int samples) {
  buffer.Create();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

RenderTexture::RenderTexture(Pixels size, RenderTextureFormat format)
    : Texture({}), size_(glm::max(size, 1)), format_(format) {}

Bitmap RenderTexture::ReadPixels() const {
  // The waiting picture is already top row first and needs no GL.
  if (pending_) return *pending_;
  Bitmap bitmap = Bitmap::Filled(size_);
  BindAsSource();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  bitmap.FlipRows();
  return bitmap;
}

void RenderTexture::SetPixels(Bitmap bitmap) {
  // Texture storage cannot be resized, so another size needs new objects. This must run before
  // `pending_` is set, because Release clears it.
  if (bitmap.size != size_) Release();
  size_ = bitmap.size;
  pending_ = std::move(bitmap);
  // Otherwise older samples would later be blended over the new picture.
  unresolved_ = false;
  PictureChanged();
}

void RenderTexture::Bind(int unit) const {
  BringUpToDate();
  BindObject(unit);
}

void RenderTexture::Release() {
  ReleaseObject();
  for (GlObject* object : {&framebuffer_, &sampleFramebuffer_, &samples_, &depth_}) {
    object->Release();
  }
  pending_.reset();
  PictureChanged();
}

void RenderTexture::BindAsTarget() const {
  PictureChanged();
  // Spares resolving samples that are about to be drawn over or added to; they are resolved with
  // the new drawing. Whoever draws again after a Bind or BindAsSource must call this again, or the
  // texture misses the new samples.
  unresolved_ = false;
  BringUpToDate();
  unresolved_ = format_.multisampled;
  glBindFramebuffer(GL_FRAMEBUFFER, (unresolved_ ? sampleFramebuffer_ : framebuffer_).Name());
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTexture::BindAsSource() const {
  BringUpToDate();
  // Bound last, since creating or resolving changes the read binding.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
}

void RenderTexture::BringUpToDate() const {
  if (!IsCreated()) Create();
  if (pending_) {
    // Bitmaps start at the top row and GL at the bottom one.
    pending_->FlipRows();
    BindObject(kSpareUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pending_->rgba.data());
    pending_.reset();
  }
  if (unresolved_) {
    const KeepTarget keep;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    // GL ES resolves samples only between identical rectangles.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    unresolved_ = false;
  }
}

void RenderTexture::Create() const {
  const KeepTarget keep;
  BindObject(kSpareUnit);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
  framebuffer_.Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Object().Name(), 0);

  const int samples = format_.multisampled ? kSamples : 0;
  if (format_.multisampled) {
    // The last clear reaches only the framebuffer bound by then, which is the multisampled one, so
    // the texture itself is cleared here.
    ClearTarget(kClear);
    sampleFramebuffer_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer_.Name());
    AttachBuffer(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, samples);
  }
  if (format_.depth) {
    // Depth joins whichever framebuffer is bound, with the sample count of its colour, as GL
    // requires; 0 means no multisampling.
    AttachBuffer(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, samples);
  }
  ClearTarget(kClear);
  unresolved_ = false;
}

void ClearTarget(Color color) {
  // glClear obeys the depth mask, which a material without depth writes leaves off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
