#pragma once

#include <vector>

#include "engine/render/renderers/mesh_renderer.h"

namespace engine {

/// Draws a mesh morphed towards its blend shapes. Any shader will do: the morphing is done before.
class BlendShapeRenderer : public MeshRenderer {
 public:
  /// The weight at which the mesh has wholly taken a shape.
  static constexpr float kFullWeight = 100;

  float BlendShapeWeight(std::size_t shape) const;
  void SetBlendShapeWeight(std::size_t shape, float weight);

  void Submit(DrawList& list, const Material& material) const override;

 private:
  std::vector<float> weights_;
  mutable Mesh morphed_;
};

}  // namespace engine
