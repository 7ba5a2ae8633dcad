#pragma once

namespace app {

/// Registers every module of the publisher's SDK and runs their load hooks, which start its
/// services. The platform interfaces must be there already. Throws AssetError, before anything
/// is stored, for a configuration that the SDK can't read or that leaves the game shut.
void LoadSdk();

/// Stops the services, last first, while the platform interfaces are still there.
void ShutDownSdk();

}  // namespace app
