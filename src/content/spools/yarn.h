#pragma once

#include <memory>

#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/scene/game_object.h"

// Everything made of yarn. Each is dyed by "_Color" and used up by "_Reveal", from 0 to 1.
namespace content {

inline constexpr float kWindingRadius = 0.47f;
inline constexpr float kWindingHeight = 0.41f;
inline constexpr float kWoolBallRadius = 0.47f;
/// Low enough for the ball to cover the spool's origin, where its thread is anchored.
inline constexpr engine::Vec3 kWoolBallCenter{0, 0.15f, 0};

/// Where a slot's winding sits on the spool.
engine::Vec3 WindingCenter(int slot);
engine::Quat WindingRotation(int slot);

/// The material that all yarn starts from.
std::shared_ptr<engine::Material> YarnMaterial();

/// A winding about the object's origin, which is not drawn while `cover` is active.
engine::MeshRenderer& AddWinding(engine::GameObject& object, engine::GameObject& cover);
/// A spool's four windings, which blend shape 0 rolls up into the wool ball, shadow and all.
engine::BlendShapeRenderer& AddFullRoll(engine::GameObject& object);
/// A ball about the object's origin.
engine::MeshRenderer& AddWoolBall(engine::GameObject& object);

}  // namespace content
