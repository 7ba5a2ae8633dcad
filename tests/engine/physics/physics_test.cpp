/*
 * Casts rays at colliders under a turned and unevenly scaled transform, then checks how finger
 * presses are passed on. A press goes from Input through DispatchPointerDown to a collider's
 * onPointerDown.
 */
#include "engine/physics/physics.h"

#include "engine/core/input.h"
#include "engine/render/geometry/shapes.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using PhysicsTest = support::EngineTest;

TEST_F(PhysicsTest, EveryShapeIsHitWhereItsTransformPutsIt) {
  GameObject& object = GameObject::Create("Target");
  object.SetPosition({5, 0, 10});
  object.SetLocalEulerAngles({0, 90, 0});
  // The quarter turn lays the scale of 4 along the world's z, so the shapes reach from 8 to 12
  // there and from 4 to 6 along x. The sphere must stretch too: a round one of radius 2 would be
  // hit at x = 6.1.
  object.SetLocalScale({4, 2, 2});
  auto& mesh = object.Add<MeshCollider>();
  mesh.mesh = shapes::Box({1, 1, 1}).Build();
  const std::vector<Collider*> colliders{&mesh, &object.Add<BoxCollider>(),
                                         &object.Add<SphereCollider>()};

  for (Collider* tested : colliders) {
    for (Collider* collider : colliders) collider->SetEnabled(collider == tested);
    // The direction has length 3, yet the distance must come out as 8, in world units.
    const auto hit = Physics::Raycast({{5, 0, 0}, {0, 0, 3}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, tested);
    EXPECT_NEAR(hit->distance, 8, 1e-4f);
    EXPECT_NEAR(hit->point.z, 8, 1e-4f);

    EXPECT_FALSE(Physics::Raycast({{5, 0, 0}, kForward}, 7.9f)) << "too far";
    EXPECT_FALSE(Physics::Raycast({{6.1f, 0, 0}, kForward})) << "beside";
    EXPECT_FALSE(Physics::Raycast({{5, 0, 0}, -kForward})) << "behind";
    EXPECT_FALSE(Physics::Raycast({{5, 0, 10}, kForward})) << "inside";
  }
  // A scale of zero flattens the object to a point, which must count as a miss.
  object.SetLocalScale(0);
  EXPECT_FALSE(Physics::Raycast({{5, 0, 0}, kForward}));
}

TEST_F(PhysicsTest, APressReachesOnlyTheNearestColliderOnce) {
  support::AddFlatCamera();
  std::string pressed;
  for (const auto& [name, z] : {std::pair{"middle", 0}, {"near", -3}, {"far", 3}}) {
    auto& collider = GameObject::Create(name).Add<BoxCollider>();
    collider.center = {2, 3, z};
    collider.onPointerDown.Add(collider, [&] {
      // The handler destroys its own collider while being called, so the next press at the same
      // point finds the one behind it.
      pressed += collider.Owner().Name() + ' ';
      collider.Owner().Destroy();
    });
  }
  // The first press takes the near one, the second misses, and the third takes the middle one.
  // Dispatching for three held frames must not repeat a press, or more names would appear.
  for (const Vec2 point : {Vec2(70, 80), Vec2(70, 20), Vec2(70, 80)}) {
    Input::PlaceFinger(0, point);
    for (int held = 0; held < 3; ++held) {
      RunFrames();
      Physics::DispatchPointerDown();
    }
    Input::LiftFinger(0);
    RunFrames(2);
  }
  EXPECT_EQ(pressed, "near middle ");
}

}  // namespace
}  // namespace engine
