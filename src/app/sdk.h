#pragma once

namespace app {

/// Registers every module of the publisher's SDK and runs their load hooks, which start its
/// services. The platform interfaces must be there already.
void LoadSdk();

/// Stops the services, last first, while the platform interfaces are still there.
void ShutDownSdk();

}  // namespace app
