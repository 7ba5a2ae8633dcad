#pragma once

#include <memory>

namespace engine {

/// The running app's access to GL. Main thread only.
class Gpu {
 public:
  /// Call before using GL. Adopts the window's context if one is current, and otherwise makes an
  /// offscreen one that lasts until the app shuts down. Throws NoGlError.
  static void Require();
  /// Whether the context in use belongs to a window.
  static bool HasWindow();
  /// Deletes the GL objects whose owners have gone.
  static void CollectGarbage();
};

/// Owns the name of one GL object, which is made on first use. It may outlive its context (it is
/// then made anew in the next) and may be destroyed on any thread.
class GlObject {
 public:
  enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };
  struct Bin;

  explicit GlObject(Kind kind) : kind_(kind) {}
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Release(); }

  /// Makes the object unless it exists. True when it is new, and so still to be filled.
  bool Create();
  bool Exists() const { return !bin_.expired(); }
  unsigned Name() const { return name_; }
  void Release();

 private:
  Kind kind_;
  unsigned name_ = 0;
  std::weak_ptr<Bin> bin_;
};

}  // namespace engine
