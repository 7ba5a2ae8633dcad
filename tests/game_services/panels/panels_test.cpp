/*
 * Opens screens and toasts through LoadPanel and InGameNotification, and plays the click and shine
 * effects of EffectsUtil on buttons and images. LoadPanelTest registers small templates under the
 * paths the loader uses, so no real screen is needed. ClickEffectTest binds one button to a
 * counter and watches whether the event system accepts input while the effect plays. Several tests
 * cancel all tweens midway, since clean-up must not depend on a tween reaching its end.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "game_services/panels/effects_util.h"
#include "game_services/panels/in_game_notification.h"
#include "game_services/panels/load_panel.h"
#include "game_services/panels/notify.h"
#include "game_services/panels/user_interface.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using Layer = LoadPanel::panelParentType;

// A minimal screen that counts how often the loader initialises it; the expected number per
// opening is one.
struct CountingScreen : Component, IUserInterface {
  void Init() override { ++inits; }
  int inits = 0;
};

class LoadPanelTest : public support::EngineTest {
 protected:
  LoadPanelTest() {
    // The loader is asked for "Shop" and looks under "Panel/Shop".
    Templates::Register("Panel/Shop", [](GameObject& root) { root.Add<CountingScreen>(); });
    Templates::Register("Panel/NotifyPanel", [](GameObject& root) {
      root.Add<Notify>().notifyMsg_normaltext = Handle(root.Add<PlainText>());
    });
    GameObject& holder = GameObject::Create("Panel_holder");
    loader.popup_parent = holder.AddChild("Normal");
    loader.underDefPanel = holder.AddChild("Under");
    loader.top_popupParent = holder.AddChild("Top");
  }

  LoadPanel& loader = LoadPanel::Instance();
};

TEST_F(LoadPanelTest, OpensOnTheChosenLayerInPlaceOfTheActiveScreen) {
  // 7 is not one of the named layers, and such a value puts the screen directly under the holder.
  const std::pair<Layer, const char*> layers[] = {{Layer::normal, "Normal"},
                                                  {Layer::underDef, "Under"},
                                                  {Layer::top, "Top"},
                                                  {Layer{7}, "Panel_holder"}};
  for (const auto& [layer, parent] : layers) {
    GameObject& screen = loader.LoadPanelByName("Shop", layer);
    EXPECT_EQ(screen.Parent()->Name(), parent);
    EXPECT_EQ(screen.Get<CountingScreen>()->inits, 1);
    // The screen from the previous pass is still open when the next one is requested, so a count
    // of one shows that it was replaced.
    EXPECT_EQ(GameObject::FindComponents<CountingScreen>().size(), 1u);
  }

  const Handle hidden = GameObject::Find("Shop");
  // A hidden screen is neither replaced nor closed. The second ClosePrefab finds no active "Shop"
  // and must leave the hidden one alone.
  hidden->SetActive(false);
  const Handle shown = loader.LoadPanelByName("Shop", Layer::normal);
  loader.ClosePrefab("Shop");
  loader.ClosePrefab("Shop");
  RunFrames();
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(shown);
}

TEST_F(LoadPanelTest, ToastsStackRiseAndGo) {
  loader.NotifyMsg("one");
  loader.NotifyMsg("two");
  // Both toasts live at the same time and have risen to 300 by 0.9 s; by 1.1 s they are gone.
  RunSeconds(0.9f);
  const auto toasts = GameObject::FindComponents<Notify>();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[1]->notifyMsg_normaltext->text, "two");
  EXPECT_EQ(toasts[1]->Owner().LocalPosition().y, 300);
  RunSeconds(0.2f);
  EXPECT_FALSE(GameObject::FindComponent<Notify>());
}

TEST_F(LoadPanelTest, ADelayedToastGoesOnTimeOrWithItsTween) {
  const GameObject& parent = GameObject::Create("InGameNotificationParent");
  InGameNotification& toasts = InGameNotification::Instance();
  toasts.delayTime = 2;
  // The prefab is a name with a function that builds the object, so no template has to be
  // registered.
  toasts.notificationPrefab = {"Toast", [](GameObject& root) {
                                 root.Add<NotificationPrefab>().notificationText =
                                     Handle(root.Add<RichText>());
                               }};
  toasts.ShowNotification("Saved");
  RunSeconds(1.9f);
  ASSERT_EQ(parent.Children().size(), 1u);
  EXPECT_EQ(parent.Children()[0]->Get<Text>()->text, "Saved");
  RunSeconds(0.2f);
  EXPECT_TRUE(parent.Children().empty());

  toasts.ShowNotification("Saved");
  // The toast's removal is tied to its tween, so cancelling must remove it as well; otherwise it
  // would stay on screen for good.
  Tween::CancelAll();
  RunFrames();
  EXPECT_TRUE(parent.Children().empty());
}

class ClickEffectTest : public support::EngineTest {
 protected:
  ClickEffectTest() {
    GameObject::Create("EventSystem").Add<EventSystem>();
    // The member initialisers below run before this body, so the button and the lifetime already
    // exist when they are bound.
    EffectsUtil::BindButton(*button, screen, [this] { ++actions; });
  }

  Lifetime screen;
  Handle<Button> button = GameObject::Create("Button").Add<Button>();
  int actions = 0;
};

TEST_F(ClickEffectTest, BlocksInputUntilTheActionRuns) {
  button->onClick.Raise();
  EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 1.1f);
  // Input stays blocked for five frames. The sixth releases it, runs the action and restores the
  // scale together.
  RunFrames(5);
  EXPECT_FALSE(EventSystem::AcceptsInput());
  EXPECT_EQ(actions, 0);
  RunFrames();
  EXPECT_TRUE(EventSystem::AcceptsInput());
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(button->Owner().LocalScale(), Vec3(1));
}

TEST_F(ClickEffectTest, AnInterruptedClickReleasesInputAndDoesNothing) {
  // Destroying the button has to come last, because the start of each pass reads its scale. On the
  // second pass that reading also proves that the cancelled click put the scale back to 1.
  const Action interruptions[] = {Tween::CancelAll, [this] { button->Owner().Destroy(); }};
  for (const Action& interrupt : interruptions) {
    EXPECT_EQ(button->Owner().LocalScale(), Vec3(1));
    button->onClick.Raise();
    RunFrames(2);
    interrupt();
    RunFrames();
    EXPECT_TRUE(EventSystem::AcceptsInput());
    // The wait is far longer than the effect, so a late action would show up in the count.
    RunSeconds(1);
    EXPECT_EQ(actions, 0);
  }
}

TEST_F(ClickEffectTest, TheSecondFormRunsItsOtherActionWhileInputIsBlocked) {
  std::string ran;
  // The second call arrives while the first still blocks input and is dropped, so each action runs
  // once. The other action runs first, although it is passed second.
  for (int click = 0; click < 2; ++click) {
    EffectsUtil::ButtonClickEffect(
        button->Owner(), [&] { ran += "main "; }, [&] { ran += "other "; }, 0.2f);
  }
  RunSeconds(1);
  EXPECT_EQ(ran, "other main ");
  EXPECT_TRUE(EventSystem::AcceptsInput());
}

TEST_F(ClickEffectTest, ATextShineRestsInTheMiddleAndAButtonShineRepeats) {
  RectTransform& shine = RectTransform::Of(GameObject::Create("Shine"));
  EffectsUtil::TextShineEffect(-100, 100, shine, 0.5f, [this] { ++actions; });
  // The shine has reached the middle of -100 to 100 and rests there. By 1.9 s it has arrived at
  // the far end and called the action once.
  RunSeconds(1.2f);
  EXPECT_EQ(shine.AnchoredPosition().x, 0);
  RunSeconds(0.7f);
  EXPECT_EQ(shine.AnchoredPosition().x, 100);
  EXPECT_EQ(actions, 1);

  EffectsUtil::ButtonShineEffect(-100, 100, shine, 1, nullptr);
  // After 2.5 passes of one second the shine is halfway through its third, near 0. It crosses 200
  // units per second, so the tolerance of 10 allows about 0.05 s.
  RunSeconds(2.5f);
  EXPECT_NEAR(shine.AnchoredPosition().x, 0, 10);
}

}  // namespace
}  // namespace game
