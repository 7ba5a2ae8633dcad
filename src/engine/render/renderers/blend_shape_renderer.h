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
  void Morph(const Mesh& mesh) const;

  std::vector<float> weights_;
  /// Made again only when the mesh or the weights have changed since.
  mutable Mesh morphed_;
  mutable std::uint64_t morphedFrom_ = 0;
  mutable std::vector<float> morphedWeights_;
};

}  // namespace engine
