/*
 * Asks the platform's device for its reachability and takes any answer but NotReachable as
 * connected.
 */
#include "game_services/common/general_manager.h"

#include "platform/device/device.h"
#include "platform/platform.h"

namespace game::GeneralManager {

bool CheckInternetConnection() {
  return platform::Get<platform::Device>().Reachability() !=
         platform::NetworkReachability::NotReachable;
}

}  // namespace game::GeneralManager
