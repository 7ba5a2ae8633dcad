#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The short toast: it floats up and is gone after a second.
class Notify : public engine::Component {
 public:
  engine::Handle<engine::Text> notifyMsg_text;
  /// The one that shows the message.
  engine::Handle<engine::Text> notifyMsg_normaltext;

  void EnableText(const std::string& value);
};

}  // namespace game
