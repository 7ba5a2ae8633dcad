#pragma once

#include <cstdint>
#include <optional>

namespace game {

/// The index of a classic level, or none beyond the authored ones. Both numbers count from 0, and a
/// level past the end of its stage runs on into the next.
std::optional<int> ClassicIndexOf(std::int64_t stage, std::int64_t level);

}  // namespace game
