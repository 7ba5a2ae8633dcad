#pragma once

namespace Halvex::CrossPromo {

/// Registers the service, its targets and the server's waterfall source.
void RegisterTypes();

}  // namespace Halvex::CrossPromo
