#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Shows a Devanagari text in its object's plain text or 3D text mesh.
class TextWrapper : public engine::Component {
 public:
  std::string text;

 protected:
  void OnEnable() override;
};

}  // namespace game
