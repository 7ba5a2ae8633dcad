#pragma once

namespace content {

/// Reads every asset now, so that a missing or damaged one stops the launch before anything is
/// played or stored. Call it after RegisterContent. Throws AssetError.
void CheckContent();

}  // namespace content
