#pragma once

namespace game::GeneralManager {

/// Whether the device can reach a network, be it the carrier's or a local one.
bool CheckInternetConnection();

}  // namespace game::GeneralManager
