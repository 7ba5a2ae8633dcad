#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Whitens the vertex colours of a mesh wherever a brush touches it.
class MassageClean : public engine::Component {
 public:
  /// The colour gained in a second of frame time is their product.
  float cleanPower = 1;
  float cleanMultiplier = 1;
  /// Cleans within its bounds.
  engine::Handle<engine::MeshRenderer> brush;
  /// Shows the mesh to clean. It is given a copy of its own.
  engine::Handle<engine::MeshRenderer> MeshF;
  engine::Color changeColor;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::shared_ptr<engine::Mesh> mMesh;
  bool skipFrame = true;
};

}  // namespace game
