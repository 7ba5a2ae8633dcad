#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The kinds of value that analytics back ends accept. `std::monostate` is "no value".
using EventValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

/// The named parameters of an analytics event, in the order in which they were given.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace platform
