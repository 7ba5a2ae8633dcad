#pragma once

#include <optional>
#include <string_view>

#include "engine/render/geometry/mesh_builder.h"
#include "engine/storage/json_asset.h"

namespace content {

/// The white solid that a part of a model starts from, or nothing when `kind` names none:
///
///     "ball": radius or [x, y, z]      "box": [x, y, z]        "cushion": [x, y, z]
///     "cone": [radius, top, height]    "ring": [radius, tube]  "lathe": [[radius, height], ...]
///     "tube": [[x, y, z], ...]         "slab": [[x, y], ...]   "sheet": [width, height]
///     "dot": radius                    "star": radius          "heart": width
///
/// Flat ones face -z. Round ones get as many sides as their size deserves, times `detail`.
std::optional<engine::MeshBuilder> ReadSolid(std::string_view kind, const engine::JsonAsset& part,
                                             int detail);

/// Whether a member of a part is a setting of its solid: "sides", "round" (a box's edges), "radius"
/// (a tube's, or both its ends'), "depth" (a flat solid's) or "smooth" (a spline's steps).
bool IsSolidSetting(std::string_view member);

/// One number for all three axes, or three.
engine::Vec3 ReadFactors(const engine::JsonAsset& json);

}  // namespace content
