#pragma once

namespace Halvex::Firebase {

/// Registers the four Firebase services, their Android bridges and the remote-config handler.
void RegisterTypes();

}  // namespace Halvex::Firebase
