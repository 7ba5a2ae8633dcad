#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu/gpu.h"

namespace engine {

/// A GLSL ES 3.00 program, compiled when it is first drawn with.
///
/// One file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`. The version and the
/// precision are supplied; `VARYING` stands for `out` or `in` as the stage needs; and
/// `#include "include/mesh.glsl"` pastes another file of assets/shaders/ in, once.
class Shader {
 public:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  /// assets/shaders/<name>.glsl, shared by all who ask for it. Throws AssetError.
  static std::shared_ptr<Shader> Load(const std::string& name);

  /// What the engine draws with by itself, where no material names a shader: the UI, and the
  /// copy of a picture onto another.
  static constexpr const char* kUi = "ui";
  static constexpr const char* kCopy = "copy";
  static constexpr std::array<const char*, 2> kEngineOwn = {kUi, kCopy};

  /// From source text with no includes left in it. `files` names its source strings, which
  /// `#line` numbers; without them it is all assets/shaders/<name>.glsl.
  Shader(std::string name, std::string source, std::vector<std::string> files = {});

  const std::string& Name() const { return name_; }

  /// Makes it the current program. Throws AssetError with the compiler's first error, which names
  /// the file that it lies in, included or not.
  void Use() const;
  /// The uniforms that it reads. Known after Use.
  const std::vector<Uniform>& Uniforms() const { return uniforms_; }

  /// Each sets a uniform of the current program, and ignores a name that it does not read.
  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec3 value) const;
  void Set(std::string_view name, Vec4 value) const;
  void Set(std::string_view name, const glm::mat3& value) const;
  void Set(std::string_view name, const Mat4& value) const;

 private:
  void Link() const;
  void FindUniforms() const;
  int Location(std::string_view name) const;

  std::string name_;
  std::string source_;
  std::vector<std::string> files_;
  mutable GlObject program_{GlObject::Kind::Program};
  mutable std::vector<Uniform> uniforms_;
};

}  // namespace engine
