#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk_core/runtime/container/core_service_initializer.h"

namespace Halvex {

using ServiceInitializers = std::vector<std::shared_ptr<CoreServiceInitializer>>;

/// Finds every registered service, binds the configurable interfaces to their implementations and
/// puts all in the order in which they start. When they depend on each other in a circle, or a
/// required one is missing or implemented twice, it logs why and gives none.
std::optional<ServiceInitializers> DiscoverServices(const PropertyTree& config);

}  // namespace Halvex
