/*
 * Turns collection.json into the Collection that the game reads. The Read functions each convert
 * one list or value and report bad content through JsonAsset::Fail, LoadedCollection calls them as
 * it is constructed, and TheCollection keeps the result in the app state. Each list is walked once
 * for its items and once for their looks, which is what keeps the two in the same order.
 */
#include "content/play/collection_file.h"

#include <filesystem>
#include <limits>
#include <map>

#include "engine/core/app_state.h"

namespace content {
namespace {

using namespace engine;
using game::Generic::EnumClass::CurrentState;

CurrentState ReadState(const JsonAsset& value) {
  const std::map<std::string, CurrentState> states{{"default_case", CurrentState::default_case},
                                                   {"selected", CurrentState::selected},
                                                   {"buy", CurrentState::buy},
                                                   {"Rv", CurrentState::Rv},
                                                   {"select", CurrentState::select}};
  const auto found = states.find(value.AsString());
  // Names must match exactly, including case. This relies on Fail not returning, since the next
  // line reads through the iterator.
  if (found == states.end()) value.Fail("unknown state " + value.AsString());
  return found->second;
}

std::vector<game::ItemDefaultData> ReadItems(const JsonAsset& list) {
  std::vector<game::ItemDefaultData> items;
  for (const JsonAsset& item : list.Items()) {
    items.push_back({ReadSprite(item["image"]), ReadState(item["state"]),
                     item["default_alreadyBuy"].AsBool(),
                     item["price"].AsInt(0, std::numeric_limits<int>::max())});
  }
  // Rejects an empty list here, so that code using the items can count on a first one.
  if (items.empty()) list.Fail("a list needs the item that a new player starts with");
  return items;
}

std::vector<std::shared_ptr<Texture>> ReadBackgrounds(const JsonAsset& list) {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const JsonAsset& item : list.Items()) {
    textures.push_back(Texture::Load(item["texture"].AsResourceName()));
  }
  return textures;
}

struct LoadedCollection : Collection {
  LoadedCollection() {
    const JsonAsset file = JsonAsset::Load("collection.json");
    classic = {ReadItems(file["spools"]), ReadItems(file["classicThemes"])};
    // Needs classic to be filled already: both modes offer the same spools, and only the themes
    // differ.
    challenge = {classic.spoolData, ReadItems(file["challengeThemes"])};
    // Walks the spools again in file order, so that skins[i] belongs to the spool item at index i.
    for (const JsonAsset& skin : file["spools"].Items()) {
      skins.push_back({skin["name"].AsString(), skin["standColor"].AsColor()});
    }
    classicBackgrounds = ReadBackgrounds(file["classicThemes"]);
    challengeBackgrounds = ReadBackgrounds(file["challengeThemes"]);
  }
};

}  // namespace

const Collection& TheCollection() { return AppState<LoadedCollection>(); }

Sprite ReadSprite(const JsonAsset& file) {
  constexpr std::string_view kFolder = "sprites/";
  std::filesystem::path path = file.AsResourceName();
  // The check must come before the prefix is cut off, or a path from another folder would lose its
  // first eight characters and name a wrong sprite.
  if (!path.string().starts_with(kFolder)) file.Fail("expected a file below sprites/");
  // Drops the extension and the folder, so "sprites/prizes/castle.png" is loaded as
  // "prizes/castle".
  return Sprite::Load(path.replace_extension().string().substr(kFolder.size()));
}

}  // namespace content
