#include "game_services/panels/in_game_notification.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/text.h"

namespace game {

using namespace engine;

void NotificationPrefab::ShowNotification(const std::string& text, float delayTime) {
  notificationText->text = text;
  // A restart cancels every tween, which must not leave the toast up for good.
  const Action close = [object = Handle(Owner())] {
    if (object) object->Destroy();
  };
  Tween::DelayedCall(*this, delayTime, close).OnCancel(close);
}

void InGameNotification::ShowNotification(const std::string& text) {
  Instantiate<NotificationPrefab>(notificationPrefab, GameObject::Find("InGameNotificationParent"))
      .ShowNotification(text, delayTime);
}

}  // namespace game
