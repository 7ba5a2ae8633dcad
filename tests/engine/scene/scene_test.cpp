/*
 * Pins down the life of objects and components: the order of hooks within a frame, templates,
 * destruction, scene loading and transforms. Most tests hang a probe on an object and let it write
 * its hooks into a shared trace, which is then compared with the expected order. A probe can also
 * run an action inside a chosen hook, which is how the tests destroy things from within callbacks.
 */
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes each of its hooks, and runs `then` in the one named `when`.
struct Probe : Component {
  explicit Probe(Trace& trace) : trace(trace) {}

  // The owner's name comes first, so an object called "a." gives "a.wake" and one with an empty
  // name gives just "wake".
  void Note(const std::string& hook) {
    trace.push_back(Owner().Name() + hook);
    // The action is taken out of the member before it is called. It therefore runs once even if it
    // sets off the same hook again, and it stays alive until it returns even if it destroys this
    // probe.
    if (hook == when) std::exchange(then, [] {})();
  }
  Routine Steps() {
    co_await NextFrame();
    Note("routine");
    co_await EndOfFrame();
    Note("end");
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Owned by the test, and must outlive the probe, whose last hooks still write to it.
  Trace& trace;
  std::string when;
  Action then;
};

class SceneTest : public support::EngineTest {
 protected:
  // Quits here because the trace is destroyed before the base class destructor runs, and the hooks
  // of objects torn down after that would write to a dead trace.
  ~SceneTest() override { Quit(); }

  /// A probe with a tween, a routine and an invocation pending.
  Probe& AddBusyProbe(GameObject& object) {
    Probe& probe = object.Add<Probe>(trace);
    // With no delay on the tween and the invocation, both come due in the first frame, as does the
    // routine's first step.
    Tween::DelayedCall(probe, 0, [&probe] { probe.Note("tween"); });
    probe.StartRoutine(probe.Steps());
    probe.Invoke([&probe] { probe.Note("invoke"); }, 0);
    return probe;
  }

  Trace trace;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Probe& probe = AddBusyProbe(GameObject::Create(""));
  MainThread::Post([&] { probe.Note("message"); });
  probe.when = "end";
  // Destroy only marks the object, and its last hooks follow before the same RunFrame returns.
  probe.then = [&] { probe.Owner().Destroy(); };
  engine->RunFrame(kFrame, [&] { probe.Note("draw"); });
  EXPECT_THAT(trace, ElementsAre("wake", "enable", "message", "start", "update", "tween", "routine",
                                 "invoke", "late", "draw", "end", "disable", "destroy"));
}

TEST_F(SceneTest, ATemplateWakesWholeAndItsInactivePartsWait) {
  Templates::Register("Things/a.", [&](GameObject& root) {
    root.Add<Probe>(trace);
    root.AddChild("b.").Add<Probe>(trace);
    root.AddChild("c.").Add<Probe>(trace).Owner().SetActive(false);
    trace.push_back("built");
  });
  GameObject& root = Instantiate(Templates::Load("Things/a."));
  // Find passes over inactive objects, so the part has to be reached through its parent. It wakes
  // when it is first activated.
  EXPECT_EQ(GameObject::Find("c."), nullptr);
  root.FindChild("c.")->SetActive(true);
  EXPECT_THAT(trace, ElementsAre("built", "a.wake", "b.wake", "a.enable", "b.enable", "c.wake",
                                 "c.enable"));
}

TEST_F(SceneTest, AMarkedObjectIsGoneAtOnceButItsHandlesLastTheFrame) {
  GameObject& root = GameObject::Create("root");
  const Handle<Probe> probe = AddBusyProbe(root.AddChild(""));
  Event<> event;
  // The probe is the owner of this subscription, so marking its object for destruction silences
  // the event although the handle still works.
  event.Add(*probe, [&] { probe->Note("event"); });
  trace.clear();

  root.Destroy();
  event.Raise();
  EXPECT_EQ(GameObject::Find("root"), nullptr);
  EXPECT_EQ(GameObject::FindComponent<Probe>(), nullptr);
  EXPECT_TRUE(probe);
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("disable", "destroy"));

  // Its place in the table is taken again, and the old handle must not find the newcomer.
  for (int i = 0; i < 4; ++i) GameObject::Create("newcomer");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Enabled(), NullHandleError);
}

TEST_F(SceneTest, AnyCallbackMayTearAnythingDown) {
  Scenes::Register("Empty", nullptr);
  // Each deed is tried in each of the nine hooks, which makes 63 rounds. Whatever happens, the two
  // probes must note one disable and one destroy apiece.
  const std::function<void(Probe&)> deeds[] = {
      [](Probe& probe) { probe.Owner().Parent()->DestroyImmediate(); },
      [](Probe& probe) { probe.Owner().Destroy(); },
      [](Probe& probe) { probe.DestroyComponent(); },
      [](Probe& probe) { probe.Owner().SetActive(false); },
      [](Probe& probe) { probe.Owner().KeepAcrossScenes(); },
      [](Probe& probe) { probe.StopAllRoutines(), probe.CancelInvoke(), Tween::CancelAll(); },
      [](Probe&) { Scenes::Load("Empty"); },
  };
  for (const char* hook :
       {"start", "update", "tween", "routine", "invoke", "late", "end", "disable", "destroy"}) {
    for (const auto& deed : deeds) {
      trace.clear();
      const Handle<GameObject> root = GameObject::Create("");
      Probe& probe = AddBusyProbe(root->AddChild(""));
      AddBusyProbe(root->AddChild(""));
      probe.when = hook;
      probe.then = [&] { deed(probe); };
      RunFrames(2);
      // A kept object leaves its parent and has to be found by name, the empty one that all
      // objects here share. Both handles may lead to the same object, so destroying twice must do
      // no more than destroying once.
      for (const auto& survivor : {root, Handle(GameObject::Find(""))}) {
        if (survivor) survivor->Destroy();
      }
      RunFrames();
      // In the disable and destroy rounds the deed may run during the teardown itself and keep an
      // object at that late point.
      if (GameObject* kept = GameObject::Find("")) kept->DestroyImmediate();
      EXPECT_EQ(std::ranges::count(trace, "disable"), 2) << hook;
      EXPECT_EQ(std::ranges::count(trace, "destroy"), 2) << hook;
    }
  }
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  Probe& probe = GameObject::Create("").Add<Probe>(trace);
  probe.when = "update";
  probe.then = [] { throw std::runtime_error("oops"); };
  RunFrames();
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("oops"));
  // The throw ends the update hook only. The late update of the same probe still runs.
  EXPECT_EQ(trace.back(), "late");
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotInvocations) {
  Probe& probe = GameObject::Create("").Add<Probe>(trace);
  int ticks = 0;
  probe.StartRoutine(probe.Steps());
  probe.InvokeRepeating([&] { ++ticks; }, 0.5f, 0.25f);
  probe.Owner().SetActive(false);
  RunSeconds(10);
  // The first tick comes at 0.5 s and the last at 10 s: 9.5 / 0.25 + 1 = 39.
  EXPECT_EQ(ticks, 39);
  EXPECT_THAT(trace, ElementsAre("wake", "enable", "disable"));

  Time::SetScale(0);
  RunSeconds(10);
  EXPECT_EQ(ticks, 39);
}

TEST_F(SceneTest, ASceneLoadsWithProgressAndSparesWhatIsKept) {
  // The two empty functions are loading steps, one to a frame, hence the progress of 0, 0.5 and 1.
  Scenes::Register("Next", [](GameObject& root) { root.AddChild("new"); }, {[] {}, [] {}});
  const Handle<GameObject> old = GameObject::Create("old");
  const Handle<GameObject> kept = old->AddChild("kept");
  kept->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Next");
  std::vector<float> progress;
  for (; !load->isDone; RunFrames()) progress.push_back(load->progress);
  EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1));
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_NE(GameObject::Find("new"), nullptr);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AChildFollowsItsParentsTransform) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
  parent.SetLocalPosition({5, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale(2);
  // The offset of 1 along z is doubled by the scale and turned onto x, and 5 + 2 = 7.
  EXPECT_LT(glm::distance(child.Position(), Vec3(7, 0, 0)), 1e-5f);

  child.SetPosition({1, 2, 3});
  child.SetRotation(FromEuler({-10, 200, 30}));
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 3)), 1e-5f);
  // Angles are read back from 0 to 360, so -10 returns as 350.
  EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(350, 200, 30)), 1e-2f);
}

}  // namespace
}  // namespace engine
