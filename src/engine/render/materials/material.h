#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"

namespace engine {

inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kMainTextureProperty = "_MainTex";

enum class Blend { Opaque, Alpha, Premultiplied, Additive };
enum class Cull { Back, Front, None };

/// When a surface is drawn: solids from near to far, then the backdrop wherever they left it bare,
/// then what lies on a surface (shadows, stitches), then see-through things from far to near.
enum class Pass { Solid, Backdrop, Decal, Transparent };

struct RenderState {
  Pass pass = Pass::Solid;
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  bool depthTest = true;
  bool depthWrite = true;

  bool operator==(const RenderState&) const = default;
  /// Sets GL's blending, culling and depth to match.
  void Apply() const;
};

inline constexpr RenderState kSolid;
inline constexpr RenderState kDecal{Pass::Decal, Blend::Alpha, Cull::None, true, false};
inline constexpr RenderState kTransparent{Pass::Transparent, Blend::Alpha, Cull::None, true, false};
/// Replaces whatever the target held, whatever its depth.
inline constexpr RenderState kOverwrite{Pass::Transparent, Blend::Opaque, Cull::None, false, false};

/// A shader with values for its uniforms. Unless they are set, "_Color" and textures are white and
/// everything else is zero.
class Material {
 public:
  /// A new material on assets/shaders/<shader>.glsl.
  static std::shared_ptr<Material> Create(const std::string& shader, RenderState state = kSolid);
  /// The one material that lights vertex colours. Meshes that share it are cheapest to draw.
  static std::shared_ptr<Material> SharedLit();
  /// A new material that lights vertex colours tinted by `color`.
  static std::shared_ptr<Material> Lit(Color color);

  explicit Material(std::shared_ptr<Shader> shader, RenderState state = kSolid);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  RenderState state;

  const Shader& GetShader() const { return *shader_; }

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  /// A vec2 or vec3 uniform takes the first components.
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  Color GetColor(std::string_view name = kColorProperty) const;
  void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVec4()); }
  void SetColor(Color color) { SetColor(kColorProperty, color); }
  /// Null when it was never set.
  std::shared_ptr<Texture> GetTexture(std::string_view name = kMainTextureProperty) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetTexture(std::shared_ptr<Texture> texture) {
    SetTexture(kMainTextureProperty, std::move(texture));
  }

  /// Whether the two draw alike once "_Color" is left aside.
  bool DiffersOnlyInColor(const Material& other) const;
  /// Makes its shader, values and state current.
  void Apply() const;
  /// All that Apply reads, the pictures of its textures among it.
  void AddTo(Fingerprint& fingerprint) const;

 private:
  std::shared_ptr<Shader> shader_;
  Vec4 color_{1};
  std::map<std::string, Vec4, std::less<>> values_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  /// Of the values and textures.
  ContentVersion version_;
};

}  // namespace engine
