/*
 * Reads the room's file into a RoomLayout: materials by name, a tree of objects with their meshes
 * built, and the prizes in order. LayoutReader gathers names and placed prizes as it walks the
 * tree, and checks them as it goes. Materials come before objects, which look them up, and objects
 * before prizes, which must each have been placed by one. Faults in the data end in an AssetError,
 * so no half-read layout gets out.
 */
#include "content/room/room_layout.h"

#include "content/room/modelling/embroidery_print.h"
#include "content/room/modelling/model_library.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace content {

using namespace engine;

namespace {

// ReadObject refuses a member that is not listed here, so a misspelt one is reported and not
// silently ignored. A new member has to be added here as well as read.
constexpr std::string_view kObjectMembers[] = {"name",     "at",      "turn",     "bearing",
                                               "mesh",     "shadow",  "stage",    "reveal",
                                               "material", "cutaway", "watchful", "children"};

/// A software rasteriser compiles the shader again for each way of sampling, and again for sizes
/// that are not powers of two. All the room's pictures are alike in both.
constexpr Sampling kSampling{.repeat = true};

std::shared_ptr<Material> MakeMaterial(std::shared_ptr<Texture> picture) {
  auto material = Material::Create("room");
  material->SetTexture(std::move(picture));
  return material;
}

std::shared_ptr<Texture> PlainTexture(Color color) {
  return std::make_shared<Texture>(Bitmap::Filled({1, 1}, color), kSampling);
}

/// Decodes the picture now, so that a damaged one is found at start-up and not in a frame.
std::shared_ptr<Texture> ReadTexture(const JsonAsset& file, Sampling sampling) {
  auto texture = Texture::Load(file.AsResourceName(), {0, 0}, sampling);
  texture->Size();
  return texture;
}

// Turns a decoding error into an AssetError that names the picture's file.
Bitmap ReadPrint(const JsonAsset& file, Color ground) try {
  return PrintPicture(ReadPicture(Resources::Read(file.AsResourceName())), ground);
} catch (const PictureError& error) {
  throw AssetError(file.AsString(), error.what());
}

class LayoutReader {
 public:
  explicit LayoutReader(int stageCount) : stageCount_(stageCount) {}

  RoomLayout Read(const JsonAsset& file) {
    layout_.backdrop = ReadTexture(file["backdrop"], {});
    for (const auto& [name, json] : file["materials"].Members()) {
      layout_.materials[name] = ReadMaterial(json);
    }
    layout_.objects = ReadObjects(file["objects"]);
    for (const JsonAsset& prize : JsonAsset::Load("prizes.json").Items()) {
      const std::string name = prize["name"].AsString();
      // `erase` returns 0 for a prize that no object claimed, and also for one listed twice, since
      // the first mention has used up its place.
      if (!prizesPlaced_.erase(name)) file.Fail("the prize \"" + name + "\" has no place");
      layout_.prizes.push_back(name);
    }
    // Empties the reader's own layout, so a reader serves for one file only.
    return std::move(layout_);
  }

 private:
  /// A repeating "texture", an "embroidery" printed ("large" or not) on a "color", or that colour.
  std::shared_ptr<Texture> ReadSurface(const JsonAsset& json) const {
    // The first of "texture", "embroidery" and "color" that applies wins. With a texture, the
    // colour is not even read.
    if (json.Has("texture")) return ReadTexture(json["texture"], kSampling);
    const Color ground = models_.ReadColor(json["color"]);
    if (!json.Has("embroidery")) return PlainTexture(ground);
    const Bitmap print = ReadPrint(json["embroidery"], ground);
    const bool large = json.Has("large") && json["large"].AsBool();
    // A print is used at half size unless "large" is true.
    return std::make_shared<Texture>(large ? print : Halved(print), kSampling);
  }

  std::shared_ptr<Material> ReadMaterial(const JsonAsset& json) const {
    auto material = MakeMaterial(ReadSurface(json));
    if (json.Has("stitches")) material->SetFloat("_Stitches", json["stitches"].AsFloat());
    return material;
  }

  std::vector<RoomObject> ReadObjects(const JsonAsset& list) {
    std::vector<RoomObject> objects;
    for (const JsonAsset& json : list.Items()) objects.push_back(ReadObject(json));
    return objects;
  }

  RoomObject ReadObject(const JsonAsset& json) {
    for (const auto& [member, value] : json.Members()) {
      if (!std::ranges::count(kObjectMembers, member)) value.Fail("an object has no such member");
    }
    RoomObject object;
    if (json.Has("name")) {
      object.name = json["name"].AsString();
      // Names are unique across the whole tree, not just among siblings, because the room is later
      // searched by name. Objects without a name skip this check.
      if (!layout_.names.insert(object.name).second) json.Fail("another object has this name");
    }
    // The swing is applied to the place as well as to the turn: "at" [0, 0, 2] with a bearing of
    // 180 lands at [0, 0, -2], and the object faces the other way.
    const Quat swing = FromEuler({0, json.Has("bearing") ? json["bearing"].AsFloat() : 0, 0});
    object.position = swing * (json.Has("at") ? json["at"].AsVec3() : Vec3(0));
    object.rotation = swing * FromEuler(json.Has("turn") ? json["turn"].AsVec3() : Vec3(0));
    // A prize asks for its mesh even when none is written, since there must be something to show.
    if (json.Has("mesh") || json.Has("reveal")) object.mesh = models_.Build(json["mesh"]).Build();
    if (object.mesh) layout_.meshNames.insert(object.name);
    object.material = json.Has("material") ? FindMaterial(json["material"]) : plain_;
    if (json.Has("shadow")) object.shadow = json["shadow"].AsVec2();
    // The upper limit matters to MakeDecoration in the room's template, which uses this number as
    // an offset into a list of that many stages.
    if (json.Has("stage")) object.stage = json["stage"].AsInt(1, stageCount_);
    if (json.Has("reveal")) {
      object.revealTurn = json["reveal"].AsFloat();
      prizesPlaced_.insert(object.name);
    }
    object.cutaway = json.Has("cutaway") && json["cutaway"].AsBool();
    object.watchful = json.Has("watchful") && json["watchful"].AsBool();
    if (json.Has("children")) object.children = ReadObjects(json["children"]);
    return object;
  }

  std::shared_ptr<Material> FindMaterial(const JsonAsset& name) const {
    // Objects that name the same material share one instance.
    const auto found = layout_.materials.find(name.AsString());
    if (found == layout_.materials.end()) name.Fail("there is no such material");
    return found->second;
  }

  int stageCount_;
  ModelLibrary models_;
  // Shared by the objects that name no material.
  std::shared_ptr<Material> plain_ = MakeMaterial(PlainTexture(kWhite));
  std::set<std::string> prizesPlaced_;
  RoomLayout layout_;
};

}  // namespace

RoomLayout ReadRoomLayout(int stageCount) {
  return LayoutReader(stageCount).Read(JsonAsset::Load(kRoomFile));
}

}  // namespace content
