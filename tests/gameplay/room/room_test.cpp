/*
 * Runs the room through its stories, prizes, swipes, pinches and restarts. Enter stores the
 * progress, closes the home panel and switches the scene, so a test can begin after any stage or
 * challenge group without playing up to it. The helpers then read the room's objects directly,
 * while Listen, Swipe and Pinch drive it frame by frame. Progress lives in the preferences and the
 * rest in a RoomManager that a scene change can replace, so Room() looks it up at each use.
 */
#include <numeric>

#include "content/data/authored_data.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspection.h"
#include "game_services/common/constants.h"
#include "game_services/localisation/localization_manager.h"
#include "gameplay/room/room_manager.h"
#include "harness/game_test.h"

namespace game {
namespace {

using namespace engine;
using namespace Generic::Constants;
using driver::View;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

// An index into kShippedLanguages, as ChangeLanguage takes it.
constexpr int kGerman = 9;
constexpr driver::Point kOnTheRoom{270, 450};

class RoomTest : public harness::GameTest {
 protected:
  /// Opens the room as the flow does when that many stages, or challenge groups, are finished.
  void Enter(SceneEnum state, int stages, int groups = 0) {
    // A game that already runs is kept, so a test can enter one scene after another.
    if (!session) StartAtHome();
    // A stage is five levels, so 3 finished stages store index 15. Finishing all of them wraps to
    // 0, as the groups do below. Both are stored before the switch, because the new scene starts
    // from them.
    Prefs::SetInt(PlayerPrebs_currentLevel, stages % Stages() * 5);
    Prefs::SetInt(PlayerPrebs_ChallengeIndex, groups % Prizes());
    LoadPanel::Instance().ClosePrefab(Panel_Home);
    PurlmoorManager::Instance().SwitchScene(state);
    session->RunFrames();
  }

  /// As the running game has read them.
  static int Stages() { return static_cast<int>(content::TheAuthoredData().claasic_stages.size()); }
  static int Prizes() { return content::TheAuthoredData().ChallengeGroupCount(); }

  // Needs a room to exist, since the result is dereferenced unchecked.
  static RoomManager& Room() { return *RoomManager::Existing(); }
  static bool Shows(std::string_view name) { return GameObject::Find(name) != nullptr; }
  static bool WearsSweater() {
    return Room().Sweater_kid->SharedMaterial() == Room().kid_SweaterMat;
  }
  // Brings the angle into -180 to 180, so that 359.95 reads as -0.05 and a room at rest compares
  // as near 0 from either side.
  static float Yaw() { return std::remainder(Room()._rotateObject->EulerAngles().y, 360.0f); }

  static int DecorationCount() {
    return std::ranges::count_if(Room().objectManger->allDisableObjects,
                                 [](const auto& object) { return object->ActiveSelf(); });
  }

  /// The last stage's decorations, which no stage shows, as only the ending does.
  static std::vector<std::string> EndingDecorations() {
    std::vector<std::string> names;
    const RoomMetaObjectManger& decorations = *Room().objectManger;
    for (const auto& object : decorations.allDisableObjects) {
      if (std::ranges::none_of(decorations.enableObjects_Stage, [&](const auto& stage) {
            return std::ranges::find(stage.enableObjects, object) != stage.enableObjects.end();
          })) {
        names.push_back(object->Name());
      }
    }
    return names;
  }

  // Goes by the prize's mesh and not by whether its object is active, so a prize on a folded wall
  // counts as shown.
  static std::vector<int> ShownPrizes() {
    std::vector<int> shown;
    for (int i = 0; i < Prizes(); ++i) {
      if (Room().challengeRoomDatas[i].revealObject->mesh->Enabled()) shown.push_back(i);
    }
    return shown;
  }

  // Empty while the bubble is hidden, which the callers take to mean that nothing is being said.
  static std::string Bubble() {
    return Room().speechBubble->ActiveInHierarchy() ? Room().speechBubbleText->text : "";
  }

  static std::vector<std::string> Script(int stage) {
    std::vector<std::string> lines;
    // Stage 1 has its story at index 1, and the last stage wraps round to index 0. The lines come
    // in the language that is set at the time of the call.
    for (const auto& line : Room().roomData.roomDetails[stage % Stages()].details[0].speechData) {
      lines.push_back(LocalizationManager::Instance().GetText(line.speechCode));
    }
    return lines;
  }

  void WaitForLine() {
    player->WaitUntil("a line", [](const View& view) { return view.Button("tapToContinue"); });
  }

  /// Runs until the story ends, calling `act` between frames. Returns what was said.
  std::vector<std::string> Listen(const Action& act = nullptr) {
    std::vector<std::string> said;
    // The limit keeps a story that never ends from hanging the test; the check of the screens
    // below then fails.
    for (int frame = 0; frame < 1200 && !Shows(Panel_Home); ++frame) {
      // A line stays up for many frames and is noted only when the text changes, so one that comes
      // back after another is noted twice.
      if (!Bubble().empty() && (said.empty() || said.back() != Bubble())) said.push_back(Bubble());
      // `act` takes the place of running a frame, so it has to move the game on itself.
      act ? act() : session->RunFrames();
    }
    Wait(1);
    EXPECT_THAT(Look().screens, testing::ElementsAre(Panel_Home));
    EXPECT_TRUE(Look().Button("Stage_btn"));
    return said;
  }

  void Swipe(float pixelsPerFrame) {
    // Eleven touches make ten steps, so 20 pixels a frame is a swipe of 200. The empty touch
    // afterwards lifts the finger.
    for (int i = 0; i <= 10; ++i) session->Touch({kOnTheRoom + Vec2(i * pixelsPerFrame, 0)});
    session->Touch({});
  }

  void Pinch(float from, float to) {
    for (int i = 0; i <= 10; ++i) {
      // The fingers stay at equal distances from the point, 30 pixels each for a gap of 60, so
      // their middle never moves and the pinch holds no swipe.
      const Vec2 half(std::lerp(from, to, i / 10.0f) / 2, 0);
      session->Touch({kOnTheRoom - half, kOnTheRoom + half});
    }
    session->Touch({});
  }
};

TEST_F(RoomTest, FinishingAStagePlaysItsStoryAndLeavesItsGiftInTheRoom) {
  // Level 5 is the last of the first stage, so winning it leads to a story.
  StartClassic(5);
  player->WinClassicLevel();
  WaitForLine();
  EXPECT_TRUE(Look().HasText("A sweater with a teddy bear! For me?"));
  // The results screen stores 2, and the story adds one.
  EXPECT_EQ(Prefs::GetInt(PlayerPrebs_currentRoomIndex), 3);
  player->WatchStory();

  // After a new start the gift can be there only if the progress was stored.
  Start();
  EXPECT_TRUE(WearsSweater());
  EXPECT_TRUE(Shows("sweater_hoop"));
  EXPECT_FALSE(Shows("socks"));
}

TEST_F(RoomTest, EveryStorySaysEachLineOnceAndEndsWithTheRoomAtRest) {
  StartAtHome();
  for (int stage = 1; stage <= Stages(); ++stage) {
    SCOPED_TRACE(stage);
    Enter(SceneEnum::Home_scene, stage);
    // Where the camera rests at this stage, to compare with where the story leaves it.
    const Vec3 camera = Room()._cam->Owner().Position();
    Enter(SceneEnum::Classic_meta_scene, stage);
    // Tapping throughout must neither skip a line nor bring one back.
    EXPECT_THAT(Listen([&] { session->Tap(kOnTheRoom); }), ElementsAreArray(Script(stage)));
    EXPECT_LT(glm::distance(Room()._cam->Owner().Position(), camera), 0.01f);
    EXPECT_NEAR(Yaw(), 0, 0.1f);
  }
}

TEST_F(RoomTest, AStoryEndsWithoutATapAndSoonerWithOneHoweverLateItComes) {
  Enter(SceneEnum::Classic_meta_scene, 1);
  EXPECT_THAT(Listen(), ElementsAreArray(Script(1)));

  // Round the moment at which the line ends of itself, with the tap's click effect still running.
  for (const double late : {0.0, 3.7, 3.8, 3.9, 4.0, 4.1, 4.5}) {
    SCOPED_TRACE(late);
    Enter(SceneEnum::Classic_meta_scene, 1);
    WaitForLine();
    Wait(late);
    session->Tap(kOnTheRoom);
    Wait(1.6);
    // The second line is due whether the tap or the timer ended the first. Had both moved the
    // story on, it would already be past this line.
    EXPECT_EQ(Bubble(), Script(1)[1]);
    player->WatchStory();
  }
}

TEST_F(RoomTest, ChangingLanguageKeepsTheSameLineInTheBubble) {
  Enter(SceneEnum::Classic_meta_scene, 1);
  WaitForLine();
  LocalizationManager::Instance().ChangeLanguage(kGerman);
  EXPECT_EQ(Bubble(), "Ein Pulli mit Teddybär! Für mich?");
  // The story goes on from the translated line, so everything heard from here is German, and so is
  // the script it is compared with.
  EXPECT_THAT(Listen(), ElementsAreArray(Script(1)));
}

TEST_F(RoomTest, EveryLineFitsTheBubbleInEveryLanguage) {
  Enter(SceneEnum::Classic_meta_scene, 1);
  WaitForLine();
  for (int language = 0; language < std::ssize(kShippedLanguages); ++language) {
    LocalizationManager::Instance().ChangeLanguage(language);
    for (int stage = 1; stage <= Stages(); ++stage) {
      for (const std::string& line : Script(stage)) {
        // The lines are put straight into the open bubble, which spares playing every story in
        // every language.
        Room().speechBubbleText->text = line;
        EXPECT_THAT(LayoutProblems(), IsEmpty());
      }
    }
  }
}

TEST_F(RoomTest, TheLastStoryBeginsInTheFullRoomAndLeavesItBare) {
  StartAtHome();
  // The stored level index wraps to 0 here, yet the story must still open on the full room.
  Enter(SceneEnum::Classic_meta_scene, Stages());
  EXPECT_EQ(DecorationCount(), std::ssize(Room().objectManger->allDisableObjects));
  EXPECT_TRUE(WearsSweater());
  player->WatchStory();
  const std::vector<std::string> ending = EndingDecorations();
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_THAT(ending, Not(IsEmpty()));
  EXPECT_EQ(DecorationCount(), std::ssize(ending));
  for (const std::string& name : ending) EXPECT_TRUE(Shows(name)) << name;
  EXPECT_FALSE(WearsSweater());

  Start();
  // A new start reads index 0 as no stage finished, so even the ending's decorations are gone.
  EXPECT_EQ(DecorationCount(), 0);
  EXPECT_FALSE(WearsSweater());
}

TEST_F(RoomTest, SwipesTurnTheRoomButNotDuringAStory) {
  StartAtHome();
  Swipe(20);
  const float turned = Yaw();
  // 200 pixels turn the room by about 30 degrees.
  EXPECT_NEAR(turned, 30, 3.1f);
  Swipe(-20);
  EXPECT_NEAR(Yaw(), 0, 0.1f);

  Enter(SceneEnum::Classic_meta_scene, 1);
  Swipe(20);
  EXPECT_NEAR(Yaw(), 0, 0.1f);
  player->WatchStory();
  Swipe(20);
  // The same angle as before the story shows that the swipe made during it was not saved up.
  EXPECT_NEAR(Yaw(), turned, 0.1f);
}

TEST_F(RoomTest, APinchLooksCloserWithoutTurningTheRoomAndNeverDuringAStory) {
  const auto eye = [] { return Room()._cam->Owner().Position(); };
  const auto dragDown = [this] {
    for (int i = 0; i <= 15; ++i) session->Touch({kOnTheRoom + Vec2(0, i * 10)});
    session->Touch({});
  };
  StartAtHome();
  const float wide = Room()._cam->fieldOfView;
  const Vec3 rest = eye();
  dragDown();
  // At the normal width of view a drag up or down must not move the camera at all.
  EXPECT_EQ(eye(), rest);

  Pinch(60, 400);
  EXPECT_EQ(Room()._cam->fieldOfView, 15);
  EXPECT_EQ(Yaw(), 0);
  dragDown();
  EXPECT_GT(eye().z, rest.z + 1);
  Pinch(400, 60);
  EXPECT_EQ(Room()._cam->fieldOfView, wide);
  // Zooming out has to undo the shift that the drag made while closer.
  EXPECT_EQ(eye(), rest);

  Enter(SceneEnum::Classic_meta_scene, 1);
  Pinch(60, 400);
  EXPECT_EQ(Room()._cam->fieldOfView, wide);
}

TEST_F(RoomTest, TheRoomTurnsToEachNewPrizeAndThenRevealsIt) {
  StartAtHome();
  std::vector<int> won;
  for (int prize = 0; prize < Prizes(); ++prize) {
    SCOPED_TRACE(prize);
    Enter(SceneEnum::Challenge_meta_scene, 2, prize + 1);
    Wait(1.2);
    EXPECT_FALSE(Shows(Panel_Home));
    Wait(0.4);
    EXPECT_TRUE(Shows(Panel_Home));
    // At 1.6 seconds the home screen is up and the room has turned, but the new prize is still
    // hidden.
    EXPECT_EQ(ShownPrizes(), won);
    const ChallenegeRoomData& data = Room().challengeRoomDatas[prize];
    EXPECT_NEAR(Yaw(), data.cameraRotation.y, 0.1f);

    Wait(1.5);
    won.push_back(prize);
    EXPECT_EQ(ShownPrizes(), won);
    // ShownPrizes looks only at the mesh, so the wall that carries the prize is checked
    // separately.
    EXPECT_TRUE(data.revealObject->Owner().ActiveInHierarchy()) << "its wall is folded";
    EXPECT_EQ(data.revealObject->Owner().LocalScale(), Vec3(1));
  }
}

TEST_F(RoomTest, EveryPrizeStaysInTheRoomOnceTheGroupsStartAgain) {
  StartAtHome();
  std::vector<int> all(Prizes());
  std::iota(all.begin(), all.end(), 0);
  const auto winGroup = [this](int group) {
    // Solving level 4 of a group brings up the claim for its prize.
    StartChallenge(group, 4);
    player->SolveLevel();
    Press("claim_btn");
    EXPECT_EQ(Look().state, "Challenge_meta_scene");
  };

  // Winning the last group wraps the stored index to 0, the same value as before any win, and
  // still every prize has to stay.
  winGroup(Prizes() - 1);
  Wait(4);
  EXPECT_EQ(ShownPrizes(), all);
  ASSERT_EQ(PurlmoorManager::GetChallengeIndex(), 0);
  Start();
  EXPECT_EQ(ShownPrizes(), all);
  Enter(SceneEnum::Classic_meta_scene, 3);
  EXPECT_EQ(ShownPrizes(), all);

  // The first group's prize is revealed again, and the others stand where they were.
  winGroup(0);
  Wait(1);
  // A second after the claim only prize 0 is hidden, waiting for its reveal.
  EXPECT_EQ(ShownPrizes(), std::vector<int>(all.begin() + 1, all.end()));
  Wait(3);
  EXPECT_EQ(ShownPrizes(), all);
  Start();
  EXPECT_EQ(ShownPrizes(), all);
}

TEST_F(RoomTest, APrizeOnAFoldedWallIsStillThereWhenTheWallRises) {
  // Index 9 means that prizes 0 to 8 are won. The robot is among them, but its wall is folded at
  // first.
  StartAtHome({{PlayerPrebs_ChallengeIndex, 9}});
  EXPECT_FALSE(Shows("robot"));
  // Four swipes turn the room by about 120 degrees in all.
  for (int i = 0; i < 4; ++i) Swipe(20);
  ASSERT_TRUE(Shows("robot"));
  EXPECT_EQ(ShownPrizes().size(), 9u);
}

TEST_F(RoomTest, WithThePlayButtonOnlyTheLastLineIsSaidAndTheRoomScreenFollows) {
  Enter(SceneEnum::Classic_meta_scene, 2);
  Room()._showPlayButton = true;
  player->WaitUntil("a line", [](const View&) { return !Bubble().empty(); });
  EXPECT_EQ(Bubble(), Script(2).back());
  player->WaitForScreen(Panel_MetaRoom);

  // The handle turns false once its room is gone, which shows below that a new room took its
  // place.
  const Handle<RoomManager> before = Room();
  Room().ContinueClicked();
  Wait(0.3);
  EXPECT_GT(Room().blur->GetFloat(RoomManager::kBlurSize), 0);
  player->WaitForScreen(Panel_Home);
  EXPECT_FALSE(before);
  // Room() now finds the new room, which must not inherit the blur of the old one.
  EXPECT_EQ(Room().blur->GetFloat(RoomManager::kBlurSize), 0);
}

TEST_F(RoomTest, ADeveloperRestartUsesItsOwnSettingsAndSurvivesOnesOutsideTheData) {
  StartAtHome();
  Room().scene = SceneEnum::Challenge_meta_scene;
  // Both values lie outside the data and read as 0. Stage 0 leaves the room bare, while group 0 in
  // the challenge scene stands for the last group just won, so all ten prizes show.
  Room().stage_index = 99;
  Room().challenge_index = -1;
  Room().ReStart();
  Wait(2);
  EXPECT_EQ(DecorationCount(), 0);
  EXPECT_EQ(ShownPrizes().size(), 10u);

  Room().scene = SceneEnum::Classic_meta_scene;
  Room().stage_index = 3;
  Room().ReStart();
  WaitForLine();
  // No stage has been finished in this game, so the third story can come only from the fields set
  // on the room.
  EXPECT_EQ(Bubble(), Script(3).front());
}

}  // namespace
}  // namespace game
