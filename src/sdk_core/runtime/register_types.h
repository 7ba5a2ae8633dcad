#pragma once

namespace Halvex {

/// Registers the runtime's own services, outputs and nodes. Like every module's RegisterTypes, it
/// is called once for each launch, before anything logs and before Core::OnEngineLoaded.
void RegisterTypes();

}  // namespace Halvex
