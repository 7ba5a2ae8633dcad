#pragma once

#include <memory>

#include "engine/render/materials/material.h"
#include "engine/render/view/draw_list.h"
#include "engine/scene/listed_component.h"

namespace engine {

/// A component that is drawn while it is enabled and its object is active.
class Renderer : public ListedComponent<Renderer> {
 public:
  /// Within its material's pass, a lower order is drawn first.
  int sortingOrder = 0;

  /// The material as it was given, which others may share.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material, copied from the shared one the first time it is asked for.
  const std::shared_ptr<Material>& OwnMaterial();

  /// Adds what it shows to the list, drawn with `material`. Changes nothing in the scene.
  virtual void Submit(DrawList& list, const Material& material) const = 0;

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
