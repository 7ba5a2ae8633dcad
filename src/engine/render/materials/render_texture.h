#pragma once

#include "engine/render/materials/texture.h"

namespace engine {

struct RenderTextureFormat {
  /// A 24-bit depth buffer.
  bool depth = false;
  /// Four samples to a pixel.
  bool multisampled = false;
};

/// A texture that is drawn into, filtered bilinearly. It starts transparent, and takes no GPU
/// memory until it is first used.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(Pixels size, RenderTextureFormat format = {});

  Pixels Size() const override { return size_; }
  Bitmap ReadPixels() const override;
  /// Shows a picture in place of what was drawn, and takes its size. Needs no GL context.
  void SetPixels(Bitmap bitmap) override;
  void Bind(int unit = 0) const override;

  /// Gives its GPU memory back. If it is used again it starts afresh.
  void Release();
  bool IsCreated() const { return Object().Exists(); }

  /// Directs the drawing that follows into it.
  void BindAsTarget() const;
  /// Binds it as the source of glBlitFramebuffer or glReadPixels.
  void BindAsSource() const;

 private:
  void Create() const;
  void BringUpToDate() const;

  Pixels size_;
  RenderTextureFormat format_;
  mutable std::optional<Bitmap> pending_;
  mutable bool unresolved_ = false;
  mutable GlObject framebuffer_{GlObject::Kind::Framebuffer};
  mutable GlObject sampleFramebuffer_{GlObject::Kind::Framebuffer};
  mutable GlObject samples_{GlObject::Kind::Renderbuffer};
  mutable GlObject depth_{GlObject::Kind::Renderbuffer};
};

/// Fills the current target with a colour, and makes it infinitely deep.
void ClearTarget(Color color);

}  // namespace engine
