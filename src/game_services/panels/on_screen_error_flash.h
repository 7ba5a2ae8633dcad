#pragma once

#include <string>

#include "game_services/common/generic_singleton_class.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The place on the screen for error messages. Players are never shown any.
class OnScreenErrorFlash : public Generic::GenericSingletonClass<OnScreenErrorFlash> {
 public:
  engine::Handle<engine::Text> _text;

  void AnimateWithError(const std::string& /*error*/) {}

 protected:
  void OnStart() override;
};

}  // namespace game
