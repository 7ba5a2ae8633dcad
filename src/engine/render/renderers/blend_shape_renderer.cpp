/*
 * Morphing happens on the CPU into a cached mesh, which is rebuilt when the source mesh's version
 * or the weights differ from those it was made with. With no mesh, or with all weights at 0, the
 * plain mesh path is taken instead.
 */
#include "engine/render/renderers/blend_shape_renderer.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

float BlendShapeRenderer::BlendShapeWeight(std::size_t shape) const {
  return shape < weights_.size() ? weights_[shape] : 0;
}

void BlendShapeRenderer::SetBlendShapeWeight(std::size_t shape, float weight) {
  // Shapes skipped over by the growth get weight 0.
  if (shape >= weights_.size()) weights_.resize(shape + 1);
  weights_[shape] = weight;
}

void BlendShapeRenderer::Submit(DrawList& list, const Material& material) const {
  if (!GetMesh() || std::ranges::all_of(weights_, [](float weight) { return weight == 0; })) {
    return MeshRenderer::Submit(list, material);
  }
  const Mesh& mesh = *GetMesh();
  if (mesh.Version() != morphedFrom_ || weights_ != morphedWeights_) Morph(mesh);
  list.Add(morphed_, material, Owner().WorldMatrix(), sortingOrder);
}

void BlendShapeRenderer::Morph(const Mesh& mesh) const {
  morphedFrom_ = mesh.Version();
  morphedWeights_ = weights_;
  auto& [vertices, indices] = morphed_.Edit();
  vertices = mesh.Vertices();
  indices = mesh.Indices();
  // Weights past the mesh's last shape are ignored, and shapes without a weight count as 0.
  for (std::size_t shape = 0; shape < mesh.BlendShapes().size(); ++shape) {
    const float share = BlendShapeWeight(shape) / kFullWeight;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vertex& rest = mesh.Vertices()[i];
      const Vertex& target = mesh.BlendShapes()[shape][i];
      // Offsets are taken from the rest pose, not from the running result, so shapes add up in any
      // order. At weight 50 the share is 0.5, and a vertex resting at x = 2 with its target at 4
      // moves to 3.
      vertices[i].position += (target.position - rest.position) * share;
      vertices[i].normal += (target.normal - rest.normal) * share;
      vertices[i].uv += (target.uv - rest.uv) * share;
    }
  }
}

}  // namespace engine
