#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Shows the rich text on its object letter by letter.
class TypeEffect : public engine::Component {
 public:
  engine::Handle<engine::Text> m_text;
  /// The characters being typed.
  std::u32string charA;

  /// Types the text out once, from the start if it was already being typed.
  void StartShowingText();
  /// Reveals the text in place, over and over until the object is deactivated.
  engine::Routine RevelEffect();

 protected:
  void OnWake() override;

 private:
  engine::Routine TypeText();

  engine::RoutineId typing_ = engine::RoutineId::None;
};

}  // namespace game
