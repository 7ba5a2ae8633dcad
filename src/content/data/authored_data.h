#pragma once

#include "gameplay/data/data_holder.h"

namespace content {

/// The stages, layouts, challenge and collection of assets/, read and checked on first use. Throws
/// AssetError.
const game::AuthoredData& TheAuthoredData();

}  // namespace content
