#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game {

struct StageEnableObjectData {
  /// Every decoration that the room shows at this stage, the earlier ones included.
  std::vector<engine::Handle<engine::GameObject>> enableObjects;
};

/// The decorations that the room gains as stages are finished.
class RoomMetaObjectManger : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> allDisableObjects;
  std::vector<StageEnableObjectData> enableObjects_Stage;

  void DisableAllObjects() {
    for (const auto& object : allDisableObjects) object->SetActive(false);
  }

  void EnableObject(int currentRoomIndex) {
    for (const auto& object : enableObjects_Stage.at(currentRoomIndex).enableObjects) {
      object->SetActive(true);
    }
  }
};

}  // namespace game
