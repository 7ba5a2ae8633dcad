#pragma once

#include <memory>
#include <string_view>

#include "engine/render/command_buffer.h"
#include "game_services/common/generic_singleton_class.h"
#include "gameplay/painting/paintable.h"

namespace game {

/// Stamps a soft, ball-shaped brush onto paintable meshes.
class PaintManager : public Generic::GenericSingletonClass<PaintManager> {
 public:
  static constexpr engine::Color kDefaultColor{1, 0, 0, 1};

  static constexpr std::string_view prepareUVID = "_PrepareUV";
  static constexpr std::string_view positionID = "_PainterPosition";
  static constexpr std::string_view hardnessID = "_Hardness";
  static constexpr std::string_view strengthID = "_Strength";
  static constexpr std::string_view radiusID = "_Radius";
  static constexpr std::string_view blendOpID = "_BlendOp";
  static constexpr std::string_view colorID = "_PainterColor";
  static constexpr std::string_view textureID = "_MainTex";
  static constexpr std::string_view uvOffsetID = "_OffsetUV";
  static constexpr std::string_view uvIslandsID = "_UVIslands";

  std::shared_ptr<engine::Shader> texturePaint = engine::Shader::Load("texture_paint");
  std::shared_ptr<engine::Shader> extendIslands = engine::Shader::Load("extend_islands");

  /// Makes the paintable's textures and marks its islands.
  void initTextures(Paintable& paintable);
  /// Paints within `radius` of a point in the world. The brush is at full `strength` out to the
  /// share `hardness` of its radius, and fades from there.
  void paint(Paintable& paintable, engine::Vec3 pos, float radius, float hardness, float strength,
             engine::Color color = kDefaultColor);

 private:
  void OnWake() override;
  void RunCommands();

  std::shared_ptr<engine::Material> paintMaterial;
  std::shared_ptr<engine::Material> extendMaterial;
  engine::CommandBuffer command;
};

}  // namespace game
