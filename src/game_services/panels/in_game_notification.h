#pragma once

#include <string>

#include "engine/scene/templates.h"
#include "game_services/common/generic_singleton_class.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A toast that stays where it is for a while.
class NotificationPrefab : public engine::Component {
 public:
  engine::Handle<engine::Text> notificationText;

  /// Shows the text, and destroys the object after `delayTime` seconds.
  void ShowNotification(const std::string& text, float delayTime);
};

/// Shows such toasts under the scene's object "InGameNotificationParent".
class InGameNotification : public Generic::GenericSingletonClass<InGameNotification> {
 public:
  /// Has a NotificationPrefab on its root.
  engine::Template notificationPrefab;
  float delayTime = 0;

  void ShowNotification(const std::string& text);
};

}  // namespace game
