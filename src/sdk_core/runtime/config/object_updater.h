#pragma once

#include "sdk_core/runtime/fields/value_type.h"

namespace Halvex::Config {

/// Gives a live value what the tree holds, keeping every object inside it that already exists.
/// What doesn't fit is logged and left out.
void UpdateObject(ValueRef target, const PropertyTree& tree);
/// Gives a live object, field by field, the values that a new one read from the tree would have:
/// its defaults where the tree is null or says nothing.
void ReplaceObject(ValueRef target, const PropertyTree* tree);

}  // namespace Halvex::Config
