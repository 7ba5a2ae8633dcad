#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/data/challenge_data.h"
#include "gameplay/data/level_data.h"

// Making a challenge level from its shape, with the engine's chance.
namespace game {

/// Why no playable level of this shape could be dealt from the palette, if that is so. Drawing
/// and dealing finish only for shapes that pass.
std::optional<std::string> FindFault(const ChallengeLevel& shape, const ColorData& palette);

/// That many different colours of the palette.
std::vector<ThreadType> DrawColours(const ColorData& palette, int count);

/// Whether some spool starts full of one colour.
bool HasFinishedSpool(const Levels& deal);

}  // namespace game
