#pragma once

namespace Halvex::Privacy {

/// Registers the consent service with its views and storages, and the advertising-id services.
void RegisterTypes();

}  // namespace Halvex::Privacy
