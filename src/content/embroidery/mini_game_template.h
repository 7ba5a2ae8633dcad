#pragma once

#include <memory>
#include <vector>

#include "content/embroidery/embroidery.h"
#include "engine/render/materials/material.h"
#include "gameplay/data/layout_data.h"
#include "gameplay/stitching/mini_game.h"

namespace content {

/// Builds the hoop, the cloth and the stitch lines of one level (counted within its stage) on
/// `root`, a level's `_miniGame_Obj`, which must stand at the world's origin.
game::MiniGame& BuildMiniGame(engine::GameObject& root, const Embroidery& embroidery, int level);

/// For DataHolder's `default_lr_ThreadMat`.
std::shared_ptr<engine::Material> StitchLineMaterial();

/// For DataHolder's `_miniGameThreadData`: a layout of the wool balls for each ThreadPosType.
std::vector<game::MiniGameThreadPos> WoolBallLayouts();

}  // namespace content
