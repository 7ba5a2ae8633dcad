#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/geometry/mesh.h"
#include "engine/render/materials/material.h"

namespace content {

/// One object of the room. In the file, every member may be left out.
struct RoomObject {
  std::string name;
  /// "at" and "turn"; "bearing" then swings both that many degrees about the parent's y axis.
  engine::Vec3 position{0};
  engine::Quat rotation = engine::kNoRotation;
  /// "mesh", a list of parts as for a model, and "material".
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;
  /// "shadow": its radius along x and z.
  std::optional<engine::Vec2> shadow;
  /// "stage": it is a decoration, gained when that many stages are finished.
  std::optional<int> stage;
  /// "reveal": it is the prize of its name, and the room turns that many degrees to show it.
  std::optional<float> revealTurn;
  /// "cutaway": it is a wall that folds out of the camera's way.
  bool cutaway = false;
  /// "watchful": it turns back toward the player when its parent is turned away.
  bool watchful = false;
  std::vector<RoomObject> children;
};

/// assets/room/room.json, with its meshes built.
struct RoomLayout {
  std::shared_ptr<engine::Texture> backdrop;
  std::map<std::string, std::shared_ptr<engine::Material>> materials;
  std::vector<RoomObject> objects;
  /// Of every object that has one, and of those among them that have a mesh.
  std::set<std::string> names;
  std::set<std::string> meshNames;
  /// The prizes' names, in the order in which they are won.
  std::vector<std::string> prizes;
};

inline constexpr char kRoomFile[] = "room/room.json";

/// Throws AssetError.
RoomLayout ReadRoomLayout(int stageCount);

}  // namespace content
