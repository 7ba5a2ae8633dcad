#pragma once

namespace content {

/// Registers the room, which carries its own camera, as "Room_prefab_new".
void RegisterRoomTemplate();

/// Reads the room and its stories and builds its meshes, once for the life of the app. Call it at
/// start-up: it is too slow for a frame. Throws AssetError for a damaged file.
void LoadRoomAssets();

}  // namespace content
