#pragma once

#include <memory>

#include "engine/render/materials/material.h"

namespace engine {

/// Covers the current target with a texture. If a material is given, it draws instead, and gets the
/// texture as "_MainTex" and the size of one of its pixels as "_TexelSize".
void Blit(const std::shared_ptr<Texture>& source, const Material* material = nullptr);

}  // namespace engine
