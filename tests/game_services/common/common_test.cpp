/*
 * Covers the singleton base class, the two components that keep objects across scene loads, and
 * small helpers for chance and time. The singleton tests depend on when things happen: Destroy
 * takes effect only as frames run, so an object can be on its way out while a new one wakes.
 * Handles show the outcome, as they turn false once their object is gone.
 */
#include "engine/scene/scenes.h"
#include "game_services/common/generic_singleton_class.h"
#include "game_services/common/keep_across_scenes.h"
#include "game_services/common/utility.h"
#include "support/engine_test.h"

namespace game::Generic {
namespace {

using namespace engine;

class Keeper : public GenericSingletonClass<Keeper> {};

Handle<Keeper> AddKeeper() { return GameObject::Create("Room").Add<Keeper>(); }

using SingletonTest = support::EngineTest;
using UtilityTest = support::EngineTest;

TEST_F(SingletonTest, IsCreatedOnDemandButNotByExisting) {
  // Asking for an existing one must not create it, which only Instance does.
  EXPECT_EQ(Keeper::Existing(), nullptr);
  Keeper& created = Keeper::Instance();
  EXPECT_EQ(created.Owner().Name(), "Keeper");
  EXPECT_EQ(Keeper::Existing(), &created);
}

TEST_F(SingletonTest, ASecondOneDestroysItselfUnlessTheFirstIsOnItsWayOut) {
  const Handle first = AddKeeper();
  const Handle duplicate = AddKeeper();
  first->Owner().Destroy();
  // The duplicate woke beside a healthy first one and gives way. This one wakes when the first is
  // already marked for destruction, so it stays and takes its place.
  const Handle successor = AddKeeper();
  RunFrames();
  EXPECT_FALSE(duplicate);
  ASSERT_TRUE(successor);
  EXPECT_EQ(Keeper::Existing(), successor.Get());
}

TEST_F(SingletonTest, OneThatWasFoundBeforeItWokeIsNotItsOwnDuplicate) {
  struct EarlyCaller : Component {
    void OnWake() override { Keeper::Instance(); }
  };
  GameObject& room = GameObject::Create("Room", nullptr, [](GameObject& root) {
    // Added first, so it wakes first and asks for the keeper before that has woken. The keeper
    // then finds itself registered and must not take that for a rival and destroy itself.
    root.Add<EarlyCaller>();
    root.Add<Keeper>();
  });
  EXPECT_EQ(&Keeper::Instance().Owner(), &room);
}

TEST_F(SingletonTest, OnlyKeptObjectsSurviveASceneLoad) {
  const Handle keeper = Keeper::Instance();
  const Handle onWake = GameObject::Create("A").Add<KeepAcrossScenes>();
  const Handle onStart = GameObject::Create("B").Add<KeepAcrossScenesOnStart>();
  Scenes::Register("Empty", [](GameObject&) {});
  Scenes::Load("Empty");
  RunFrames(2);
  // Being a singleton does not keep an object alive across a load; that takes one of the two
  // components.
  EXPECT_FALSE(keeper);
  EXPECT_TRUE(onWake && onStart);
}

TEST_F(UtilityTest, DrawsEveryNumberButTheExcludedOne) {
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i)
    drawn.insert(Utility::GetRandomNumberExcludingPerticualrIndex(0, 3, 1));
  // The lower bound can be drawn and the upper one cannot: 0 to 3 without 1 leaves 0 and 2.
  EXPECT_THAT(drawn, testing::ElementsAre(0, 2));
  // The range holds only 0, and that is excluded, so there is nothing to draw.
  EXPECT_THROW(Utility::GetRandomNumberExcludingPerticualrIndex(0, 1, 0), std::invalid_argument);
}

TEST_F(UtilityTest, ShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three items have six orders. If they are equally likely, 200 shuffles miss one with a chance
  // of about 1 in 10 to the 15th.
  for (int i = 0; i < 200; ++i) {
    std::vector list{1, 2, 3};
    Utility::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilityTest, FormatsTime) {
  // Fractions of a second are dropped, not rounded: 125.9 gives 2 minutes and 5 seconds. The
  // second format shows the seconds alone.
  EXPECT_EQ(Utility::FormatTime(125.9f, 0), "02:05");
  EXPECT_EQ(Utility::FormatTime(125, 1), "05");
}

}  // namespace
}  // namespace game::Generic
