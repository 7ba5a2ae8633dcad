#pragma once

#include "engine/render/renderers/renderer.h"

namespace engine {

inline constexpr Color kShadowColor = Color::Rgb(0x4A3040, 0.6f);

/// A soft oval of shade in its object's xz plane, which grounds whatever stands there. Lift it a
/// little off the floor. All contact shadows share one draw.
class ContactShadow : public Renderer {
 public:
  ContactShadow();

  /// Where it has faded away, along x and z.
  Vec2 radius{1};
  Vec3 center{0};
  Color color = kShadowColor;

  void Submit(DrawList& list, const Material& material) const override;
};

}  // namespace engine
