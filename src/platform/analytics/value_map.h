#pragma once

#include <map>
#include <string>

#include "platform/analytics/event_parameters.h"

namespace platform {

/// A flat record whose fields an outside SDK chooses.
using ValueMap = std::map<std::string, EventValue, std::less<>>;

}  // namespace platform
