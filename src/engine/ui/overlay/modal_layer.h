#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {

/// Where the device shows things of its own over the game, such as a consent popup or an ad. They
/// outlive scene loads, and take touches with no event system or with a disabled one.
class ModalLayer {
 public:
  /// A new, empty screen canvas above all earlier ones, which keeps every touch from what lies
  /// beneath. Add elements to it; destroy it to close it.
  static GameObject& Open(std::string name);
  /// For a banner: it lies beneath the modal ones, and touches that miss its elements go through.
  static GameObject& OpenPassThrough(std::string name);
};

}  // namespace engine
