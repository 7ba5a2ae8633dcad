#pragma once

namespace content {

/// Registers the two scenes and every template that the game asks for by name.
void RegisterContent();

}  // namespace content
