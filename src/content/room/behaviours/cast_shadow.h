#pragma once

#include "engine/render/renderers/contact_shadow.h"

namespace content {

/// A contact shadow that is unseen while what casts it is, as a prize is until it has been won.
class CastShadow : public engine::ContactShadow {
 public:
  /// With none, the shadow always shows.
  engine::Handle<engine::Renderer> caster;

  void Submit(engine::DrawList& list, const engine::Material& material) const override {
    if (!caster || caster->Enabled()) ContactShadow::Submit(list, material);
  }
};

}  // namespace content
