#pragma once

#include "sdk_core/runtime/fields/value_type.h"

namespace Halvex::Config {

/// Gives a live value what the tree holds, keeping every object inside it that already exists.
/// What doesn't fit is logged and left out.
void UpdateObject(ValueRef target, const PropertyTree& tree);

}  // namespace Halvex::Config
