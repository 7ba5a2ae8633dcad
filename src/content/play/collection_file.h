#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/texture.h"
#include "engine/storage/json_asset.h"
#include "gameplay/data/collection_data.h"

namespace content {

struct SpoolSkin {
  std::string name;
  engine::Color standColor;
};

/// What assets/collection.json holds. The items and their looks are in the same order.
struct Collection {
  game::CollectionData classic;
  game::CollectionData challenge;
  std::vector<SpoolSkin> skins;
  std::vector<std::shared_ptr<engine::Texture>> classicBackgrounds;
  std::vector<std::shared_ptr<engine::Texture>> challengeBackgrounds;
};

/// Read on first use. Throws AssetError.
const Collection& TheCollection();

/// The sprite whose file a value names, as in "sprites/prizes/castle.png".
engine::Sprite ReadSprite(const engine::JsonAsset& file);

}  // namespace content
