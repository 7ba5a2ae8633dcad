#pragma once

#include <string>
#include <vector>

#include "engine/storage/json_asset.h"
#include "gameplay/data/level_data.h"
#include "level_generator/level_generator.h"

// The generator's levels as the text of the files in assets/stages. Each level gets the smallest
// layout that has room for it; std::out_of_range is thrown when none has.
namespace level_generator {

struct GeneratedFile {
  std::string text;
  std::vector<game::Levels> levels;
};

/// A stage file with the picture, cloth and palette of `model`, and levels dealt to the plan. A
/// level that the game would refuse is dealt again. Throws AssetError, naming the level, when no
/// deal of it will do, and when the game would refuse the stage.
GeneratedFile GenerateStageFile(const engine::JsonAsset& model, const LevelPlanner& plan);

/// A file with only the member "levels", from which to take levels into a stage. Like a stage's,
/// a level that the game would refuse is dealt again, and AssetError is thrown when no deal will
/// do.
GeneratedFile GenerateGroupFile(const std::vector<game::ThreadType>& colours,
                                const std::vector<int>& spoolCounts);

}  // namespace level_generator
