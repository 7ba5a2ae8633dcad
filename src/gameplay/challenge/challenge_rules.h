#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/data/challenge_data.h"
#include "gameplay/data/level_data.h"

// Making a challenge level from its shape, with the engine's chance.
namespace game {

/// Why no playable level of this shape could be dealt from the palette, if that is so. The two
/// functions below finish only for shapes that pass.
std::optional<std::string> FindFault(const ChallengeLevel& shape, const ColorData& palette);

/// That many different colours of the palette.
std::vector<ThreadType> DrawColours(const ColorData& palette, int count);

/// One full spool for each colour, none of them sorted already; the rest of `total` are empty.
Levels GenerateLevel(const std::vector<ThreadType>& colours, int total);

}  // namespace game
