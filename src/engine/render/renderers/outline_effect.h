#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"

namespace engine {

/// While enabled, draws bands of colour round the joint silhouette of the solid meshes on its
/// object and below it.
class OutlineEffect : public Renderer {
 public:
  OutlineEffect();

  /// Adds a band that reaches `width` beyond the meshes, in the object's units. Inner bands first.
  void AddBand(Color color, float width);

  void Submit(DrawList& list, const Material& material) const override;

 private:
  std::vector<Material> bands_;
};

}  // namespace engine
