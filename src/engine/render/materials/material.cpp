/*
 * Keeps a shader's values and textures by name and hands them to GL when something is drawn. The
 * setters change the version only when a value really differs, and AddTo passes that version on,
 * so that unchanged frames can be recognised. Apply walks the uniforms that the linked shader
 * reports rather than the values that were set, so a value the shader does not use is never sent.
 */
#include "engine/render/materials/material.h"

#include <array>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct SharedMaterials {
  std::shared_ptr<Material> lit = Material::Create("lit");
};

void Enable(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

}  // namespace

// Sets every piece of state each time, so nothing depends on what was drawn before.
void RenderState::Apply() const {
  // The factors below have no effect while blending is off. Premultiplied colours already contain
  // their alpha and are taken whole; additive ones are scaled by alpha and leave the target's
  // colour undimmed. For alpha, 0.25 drawn over 1 gives 0.25 + 1 * 0.75 = 1.
  Enable(GL_BLEND, blend != Blend::Opaque);
  // Alpha builds up as coverage, so that a picture that was opaque stays so.
  glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Enable(GL_CULL_FACE, cull != Cull::None);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
  Enable(GL_DEPTH_TEST, depthTest);
  glDepthMask(depthWrite);
}

std::shared_ptr<Material> Material::Create(const std::string& shader, RenderState state) {
  return std::make_shared<Material>(Shader::Load(shader), state);
}

std::shared_ptr<Material> Material::SharedLit() { return AppState<SharedMaterials>().lit; }

std::shared_ptr<Material> Material::Lit(Color color) {
  // A material of its own, so that the tint does not reach those who share SharedLit. The shader
  // behind it is still shared, through Shader::Load.
  auto material = Create("lit");
  material->SetColor(color);
  return material;
}

Material::Material(std::shared_ptr<Shader> shader, RenderState state)
    : state(state), shader_(std::move(shader)) {}

Vec4 Material::GetVector(std::string_view name) const {
  // "_Color" is kept outside `values_`, which lets DiffersOnlyInColor compare the maps as they
  // are.
  if (name == kColorProperty) return color_;
  const auto found = values_.find(name);
  return found == values_.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
  // A new name starts at zero, which is also how an unset one reads, so setting it to zero counts
  // as no change.
  Vec4& held = name == kColorProperty ? color_ : values_[std::string(name)];
  // What sets a value every frame leaves a still picture still.
  if (held == value) return;
  held = value;
  version_.Change();
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  std::shared_ptr<Texture>& held = textures_[std::string(name)];
  // Compares pointers only. A new picture inside the same texture shows in the texture's own
  // version, which AddTo reads.
  if (held == texture) return;
  held = std::move(texture);
  version_.Change();
}

bool Material::DiffersOnlyInColor(const Material& other) const {
  // Shaders and textures must be the same objects; equal contents in different ones do not count.
  return shader_ == other.shader_ && state == other.state && values_ == other.values_ &&
         textures_ == other.textures_;
}

void Material::Apply() const {
  // Must come first: glUniform calls act on the current program, and the first Use is what fills
  // the list of uniforms.
  shader_->Use();
  int unit = 0;
  for (const auto& [name, location, type] : shader_->Uniforms()) {
    const Vec4 value = GetVector(name);
    // Types without a case, such as matrices, are left as they are.
    switch (type) {
      case GL_FLOAT:
        glUniform1f(location, value.x);
        break;
      case GL_FLOAT_VEC2:
        glUniform2fv(location, 1, glm::value_ptr(value));
        break;
      case GL_FLOAT_VEC3:
        glUniform3fv(location, 1, glm::value_ptr(value));
        break;
      case GL_FLOAT_VEC4:
        glUniform4fv(location, 1, glm::value_ptr(value));
        break;
      case GL_SAMPLER_2D: {
        const auto texture = GetTexture(name);
        (texture ? texture : Texture::White())->Bind(unit);
        // Samplers take units 0, 1, 2 and so on in the order of the uniforms, whether or not their
        // texture was set.
        glUniform1i(location, unit++);
        break;
      }
    }
  }
  // Last, since making a render texture for the first time changes the state.
  state.Apply();
}

void Material::AddTo(Fingerprint& fingerprint) const {
  fingerprint.Add(this);
  fingerprint.Add(shader_.get());
  fingerprint.Add(version_.Value());
  // `state` is public and can change without touching the version, so its fields are added one by
  // one.
  fingerprint.Add(state.pass);
  fingerprint.Add(state.blend);
  fingerprint.Add(state.cull);
  fingerprint.Add(std::array{state.depthTest, state.depthWrite});
  for (const auto& [name, texture] : textures_) fingerprint.Add(texture ? texture->Version() : 0);
}

}  // namespace engine
