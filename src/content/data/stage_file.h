#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_asset.h"
#include "gameplay/data/layout_data.h"
#include "gameplay/data/level_data.h"

// Reading the files of assets/stages. Each function throws AssetError for what the game can't play.
namespace content {

/// The files of assets/stages, in the order of play. Throws AssetError naming a stage whose story
/// is there without it.
std::vector<std::string> StageFiles();
/// The file of assets/stories that is told once the stage is finished: the one of the same name.
std::string StoryFile(std::string_view stageFile);

game::StageData ReadStage(const engine::JsonAsset& file);

/// The "spools" of one of a stage's levels.
std::vector<game::ReelData> ReadSpools(const engine::JsonAsset& list,
                                       const game::ColorData& palette);

/// An object of colour names and shades. The result has `none` in front.
game::ColorData ReadPalette(const engine::JsonAsset& palette);

game::ReelPosType ReadLayoutName(const engine::JsonAsset& name);

}  // namespace content
