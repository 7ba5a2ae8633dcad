#pragma once

namespace Halvex::Metadata {

/// Registers the application metadata service.
void RegisterTypes();

}  // namespace Halvex::Metadata
