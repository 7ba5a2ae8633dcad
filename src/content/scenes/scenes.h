#pragma once

namespace content {

/// Registers the two scenes and every template that the game asks for by name.
void RegisterContent();

/// Reads every data file now, so that a bad one stops the launch before anything is played or
/// stored. Throws AssetError.
void CheckContent();

}  // namespace content
