#pragma once

#include <map>
#include <string>

#include "engine/render/geometry/mesh_builder.h"
#include "engine/storage/json_asset.h"

namespace content {

/// The models of assets/room/models/, for shaders/room.glsl. A model is a list of parts. A part
/// starts with a solid (see ReadSolid), with "use": model or with "group": parts. Its other members
/// are steps, done in the order in which they are written:
///
///     "at", "turn", "scale"      place it
///     "color": name              paints whatever of it is still unpainted; "glow" leaves it unlit
///     "bands", "gores"           [count, colour...]: paint a round solid in rings, or in wedges
///     "knit": [across, up]       gives a solid that many stitches
///     "print": [width, height]   shows the material's picture, that large, as seen from -z
///     "pair": true               adds its mirror image across x = 0
///     "around": count            repeats it about the y axis
///     "row": [count, step]       repeats it in a line
///
/// Everything here throws AssetError for a fault in the files.
class ModelLibrary {
 public:
  /// A `detail` above 1 makes round things smoother than the room can afford to draw.
  explicit ModelLibrary(int detail = 1);

  const engine::MeshBuilder& Model(const engine::JsonAsset& name);
  engine::MeshBuilder Build(const engine::JsonAsset& parts);
  /// A name in assets/room/palette.json, or "#rrggbb".
  engine::Color ReadColor(const engine::JsonAsset& json) const;

 private:
  struct Entry {
    engine::JsonAsset parts;
    engine::MeshBuilder mesh;
    enum { Unbuilt, Building, Built } state = Unbuilt;
  };

  engine::MeshBuilder BuildPart(const engine::JsonAsset& part);
  engine::MeshBuilder StartPart(const std::string& kind, const engine::JsonAsset& part);
  void Apply(const std::string& step, const engine::JsonAsset& value,
             engine::MeshBuilder& mesh) const;
  void PaintStripes(const engine::JsonAsset& value, int axis, engine::MeshBuilder& mesh) const;

  int detail_;
  std::map<std::string, engine::Color> palette_;
  std::map<std::string, Entry> models_;
};

}  // namespace content
